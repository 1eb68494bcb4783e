// The page "Источники информации": the literature behind the computations and
// the sources of the catalogues, with the notices their licences require.
#pragma once

#include <QString>

QString SourcesPageHtml();
