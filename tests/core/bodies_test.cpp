#include "core/bodies.h"

#include <gtest/gtest.h>

TEST(Bodies, NamesAndPlanetNumbers) {
  struct Case {
    TBody b;
    const char* name;
    int planet;
  };
  const Case cases[] = {
      {obSun, "Солнце", 0},          {obMoon, "Луна", 0},
      {obMercury, "Меркурий", 1},    {obVenus, "Венера", 2},
      {obEarth, "Земля", 3},         {obMars, "Марс", 4},
      {obJupiter, "Юпитер", 5},      {obSaturn, "Сатурн", 6},
      {obUranus, "Уран", 7},         {obNeptune, "Нептун", 8},
      {obPluto, "Плутон", 9},        {obCivilTwilight, "Гражданские сумерки", 0},
      {obNauticalTwilight, "Навигационные сумерки", 0}, {obAstroTwilight, "Астрономические сумерки", 0},
      {obStar, "", 0},               {static_cast<TBody>(200), "", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BodyName(c.b), c.name) << int(c.b);
    EXPECT_EQ(PlanetNumber(c.b), c.planet) << int(c.b);
  }
}

TEST(Bodies, LowerCaseRu) {
  EXPECT_EQ(LowerCaseRu("Ё"), "ё");
  EXPECT_EQ(LowerCaseRu("ё"), "ё");
  EXPECT_EQ(LowerCaseRu("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"), "абвгдежзийклмнопрстуфхцчшщъыьэюя");
  EXPECT_EQ(LowerCaseRu("ABCxyz 0123-9"), "abcxyz 0123-9");
  // Other Cyrillic letters (Ukrainian Є, І) and other scripts are kept.
  EXPECT_EQ(LowerCaseRu("ЄІ ÄÖ"), "ЄІ ÄÖ");
}

TEST(Bodies, FromName) {
  struct Case {
    const char* text;
    bool found;
    TBody b;
    int planet;
  };
  const Case cases[] = {
      {"ЛУНА", true, obMoon, 3},
      {"Луна", true, obMoon, 3},
      {"Луна ", false, obSun, 0},
      {" луна", false, obSun, 0},
      {"гражданские сумерки", true, obCivilTwilight, 0},
      {"АСТРОНОМИЧЕСКИЕ СУМЕРКИ", true, obAstroTwilight, 0},
      {"Земля", true, obEarth, 3},
      {"плутон", true, obPluto, 9},
      {"Солнце", true, obSun, 0},
      {"Pluto", false, obSun, 0},
      {"", false, obSun, 0},
  };
  for (const Case& c : cases) {
    TBody b = static_cast<TBody>(99);
    int planet = -1;
    EXPECT_EQ(BodyFromName(c.text, b, planet), c.found) << c.text;
    if (c.found) {
      EXPECT_EQ(b, c.b) << c.text;
      EXPECT_EQ(planet, c.planet) << c.text;
    } else {
      // Left unchanged.
      EXPECT_EQ(int(b), 99) << c.text;
      EXPECT_EQ(planet, -1) << c.text;
    }
  }
}

TEST(Bodies, FillBodyNamesOrder) {
  std::vector<std::string> list{"old entry"};
  FillBodyNames(list, "", {"Земля"}, false);
  EXPECT_EQ(list, (std::vector<std::string>{"Солнце", "Луна", "Меркурий", "Венера", "Марс", "Юпитер", "Сатурн",
                                            "Уран", "Нептун", "Плутон"}));

  FillBodyNames(list, "<Любой объект>", {"Земля", "Луна"}, false);
  EXPECT_EQ(list, (std::vector<std::string>{"<Любой объект>", "Солнце", "Меркурий", "Венера", "Марс", "Юпитер",
                                            "Сатурн", "Уран", "Нептун", "Плутон"}));

  FillBodyNames(list, "Неподвижно (управлять мышкой)", {}, true);
  EXPECT_EQ(list, (std::vector<std::string>{"Неподвижно (управлять мышкой)", "Солнце", "Гражданские сумерки",
                                            "Навигационные сумерки", "Астрономические сумерки", "Луна", "Меркурий",
                                            "Венера", "Земля", "Марс", "Юпитер", "Сатурн", "Уран", "Нептун",
                                            "Плутон"}));

  // Exclusion is exact and case-sensitive.
  FillBodyNames(list, "", {"солнце", "Земля"}, false);
  EXPECT_EQ(list.front(), "Солнце");
  EXPECT_EQ(list.size(), 10u);

  // Every listed name maps back to a body.
  FillBodyNames(list, "", {}, true);
  for (const std::string& name : list) {
    TBody b;
    int planet;
    EXPECT_TRUE(BodyFromName(name, b, planet)) << name;
    EXPECT_EQ(BodyName(b), name);
  }
}
