#include "skymap/sources_page.h"

QString SourcesPageHtml() {
  return QStringLiteral(R"(<html><body>
<h2>Источники информации</h2>
<h3>Литература и теории движения</h3>
<ol>
<li>O. Montenbruck, T. Pfleger. <i>Astronomy on the Personal Computer.</i> Springer, 4-е изд., 2000
(ряды Солнца, планет и Луны, прецессия, нутация, рефракция, время).</li>
<li>P. Bretagnon, G. Francou. Planetary theories in rectangular and spherical variables. VSOP87 solutions.
<i>Astron. Astrophys.</i> 202, 309 (1988). Файлы теории: IMCCE, каталог CDS VI/81.</li>
<li>J. Chapront, G. Francou. The orbit of Pluto (PLUTO95). Каталог CDS VI/88 (1995).</li>
<li>A. Fienga, J.-L. Simon и др. Теория VSOP2010.</li>
<li>J.-L. Simon, G. Francou, A. Fienga, H. Manche. New analytical planetary theories VSOP2013 and TOP2013.
<i>Astron. Astrophys.</i> 557, A49 (2013). Файлы теории: IMCCE.</li>
<li>M. Chapront-Touzé, J. Chapront. ELP 2000-82B. <i>Astron. Astrophys.</i> 124, 50 (1983); каталог CDS VI/79.</li>
<li>J. Meeus. <i>Astronomical Algorithms.</i> Willmann-Bell, 2-е изд., 1998.</li>
<li>Формулы рефракции: G. G. Bennett. The calculation of astronomical refraction in marine navigation.
<i>J. Navigation</i> 35, 255 (1982); T. Saemundsson. <i>Sky and Telescope</i> 72, 70 (1986).</li>
</ol>
<h3>Каталоги программы</h3>
<ul>
<li><b>Звезды:</b> D. Hoffleit, W. H. Warren Jr. <i>The Bright Star Catalogue, 5th Revised Ed.</i> (1991).
Каталог получен из Страсбургского центра астрономических данных (Centre de Données astronomiques de Strasbourg,
CDS), каталог V/50.</li>
<li><b>Созвездия и названия звезд:</b> O. Frohn, d3-celestial. Авторские права: Copyright (c) 2015, Olaf Frohn; все права защищены.
Лицензия BSD-3-Clause (текст лицензии: файл LICENSE-d3-celestial.txt). Границы созвездий: каталог CDS VI/49,
A. C. Davenhall, S. K. Leggett.</li>
<li><b>ΔT до 1650 г.:</b> F. R. Stephenson, L. V. Morrison, C. Y. Hohenkerk. Measurement of the Earth's rotation:
720 BC to AD 2015. <i>Proc. R. Soc. A</i> 472: 20160404 (2016), таблица S15. Лицензия CC BY 4.0
(<a href="https://creativecommons.org/licenses/by/4.0/">creativecommons.org/licenses/by/4.0</a>).</li>
<li><b>ΔT с 1657 г.:</b> Военно-морская обсерватория США (USNO) и Международная служба вращения Земли (IERS),
общественное достояние; по файлу пакета astronomia (авторские права: Copyright (c) 2013 Sonia Keys, Copyright (c)
2016 Commenthol; лицензия MIT, файл LICENSE-astronomia-MIT.txt).</li>
<li><b>Города:</b> список содержит данные GeoNames (<a href="https://www.geonames.org/">geonames.org</a>),
лицензия CC BY 4.0; названия дополнены и исправлены, координаты переведены в радианы.
Часовые пояса: база IANA tzdata, общественное достояние.</li>
</ul>
<h3>Справочная информация об объектах солнечной системы</h3>
<ul>
<li><b>Планеты от Меркурия до Нептуна:</b> карточки статей русской Википедии
(<a href="https://ru.wikipedia.org/">ru.wikipedia.org</a>, начало 2023 г.; число спутников Сатурна — по объявлению
Центра малых планет, май 2023 г.); статьи ссылаются на справочные листы NASA/NSSDCA (D. R. Williams, Planetary Fact Sheets),
отчёты рабочей группы МАС WGCCRE и JPL.</li>
<li><b>Солнце, Луна, Плутон:</b> справочные листы NASA/NSSDCA о Солнце и Луне (Sun Fact Sheet, Moon Fact Sheet)
(<a href="https://nssdc.gsfc.nasa.gov/planetary/factsheet/">nssdc.gsfc.nasa.gov/planetary/factsheet</a>),
номинальные значения резолюции МАС 2015 B3, система астрономических постоянных МАС, JPL Horizons,
тезаурус Unified Astronomy Thesaurus и карточки английской Википедии, ссылающиеся на NASA.</li>
<li><b>Фотографии</b> (папка foto_planet) — изображения NASA, общественное достояние
(работы федерального правительства США; NASA не одобряет и не поддерживает эту программу):
<ul>
<li>Солнце — NASA/GSFC/SDO;</li>
<li>Луна — NASA/GSFC Scientific Visualization Studio;</li>
<li>Меркурий — NASA, Лаборатория прикладной физики Университета Джонса Хопкинса, Институт Карнеги в Вашингтоне;</li>
<li>Венера — NASA/JPL-Caltech;</li>
<li>Земля — NASA;</li>
<li>Марс — NASA/JPL-Caltech;</li>
<li>Юпитер — NASA, ESA, A. Simon (Центр космических полетов имени Годдарда) и M. H. Wong (Калифорнийский университет
в Беркли);</li>
<li>Сатурн — NASA/JPL;</li>
<li>Уран — NASA/JPL;</li>
<li>Нептун — NASA/JPL;</li>
<li>Плутон — NASA/JHUAPL/SwRI.</li>
</ul></li>
</ul>
</body></html>)");
}
