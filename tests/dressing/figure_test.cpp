/*
 * Builds dressed figures on a bare stage and checks which pictures they are made of, and in which
 * order and depth. The fixture fills the data manager first, since the cases name garments by id
 * and look up their parts and depths in the store. Most comparisons go through stack(), which
 * reduces a figure to its picture names.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "core/LYDataManager.h"
#include "dressing/DressedFigure.h"
#include "tests/support/StageDriver.h"

namespace heartroom {
namespace {

using testing::ElementsAre;

class Figure : public testing::Test {
 protected:
  Figure() { store().init_data_manager(); }

  /// The names of the pictures, from back to front.
  static std::vector<std::string> stack(const Node& figure) {
    std::vector<std::string> names;
    for (const Ref<Node>& piece : figure.children()) {
      // The cast requires each direct child of the figure to be a Sprite. stem() drops folder and
      // extension, so a path ending in "50000.png" gives "50000".
      names.push_back(std::filesystem::path(static_cast<Sprite&>(*piece).frame().name).stem());
    }
    return names;
  }

  StageDriver stage;
};

TEST_F(Figure, BarePartsDrawHisOwnHairAndBottomsAndASuitChangesNothing) {
  // The id 80001 is missing from the expected list, so the outfit adds no picture of its own.
  const auto figure = DressedFigure::create({.companion = 108, .outfit = Outfit({80001})});
  EXPECT_THAT(stack(*figure), ElementsAre("nc_xiaoren_1", "50000", "60000", "70000", "406", "30000",
                                          "20000", "nc_xiaoren_108_1", "108", "nc_xiaoshou_1"));
}

TEST_F(Figure, AChangedPartTakesTheCataloguesDepthAndReplacesTheOldOne) {
  const auto figure = DressedFigure::create({.companion = 105});
  stage.show(figure);
  // The count is taken before anything is tried on. It still holds after the loops only if each
  // wear() replaces the earlier piece of the same part.
  const std::size_t pieces = figure->children().size();
  for (const auto part : {Clothes_Type::kShoes, Clothes_Type::kAdornment}) {
    for (const auto& item : store().getClothes().clothes_by_type(part)) {
      figure->wear(item->getItem_id());
      EXPECT_EQ(stage.find_picture(format("/%d.png", item->getItem_id()))->z(), item->getZorder());
    }
  }
  EXPECT_EQ(figure->children().size(), pieces);
}

TEST_F(Figure, AnAdornmentAtTheCoatsDepthStaysInFrontOfEveryCoatTriedOn) {
  int adornment = 0;
  for (const auto& item : store().getClothes().clothes_by_type(Clothes_Type::kAdornment)) {
    if (item->getZorder() == 7) adornment = item->getItem_id();
  }
  // Zero means that no adornment lies at depth 7, in which case there would be nothing to compare.
  ASSERT_NE(adornment, 0);
  const auto figure = DressedFigure::create({.companion = 101, .outfit = Outfit({adornment})});
  for (const int coat : {20001, 20002, 20000}) {
    figure->wear(coat);
    const auto names = stack(*figure);
    const auto coat_at = std::ranges::find(names, std::to_string(coat));
    // A coat missing from the stack gives the end iterator, which is not less than any position,
    // so that case fails too.
    EXPECT_LT(coat_at, std::ranges::find(names, std::to_string(adornment))) << coat;
  }
}

TEST_F(Figure, TheCostumeReplacesAllButTheHairAndComesOffAgain) {
  const Outfit outfit({10001, 30001});
  const auto figure = DressedFigure::create({.companion = 101, .outfit = outfit});
  const auto dressed = stack(*figure);
  // The second argument puts the costume on: 10001 stays and 30001 disappears. Calling dress()
  // without it must restore the exact earlier stack.
  figure->dress(outfit, 4);
  EXPECT_THAT(stack(*figure), ElementsAre("nc_xiaoren_2", "nc_xiaoren_101_1", "10001", "zg_yf_yifu",
                                          "nc_xiaoshou_2", "zg_yf_roulin", "zg_yf_buding"));
  figure->dress(outfit);
  EXPECT_EQ(stack(*figure), dressed);
}

}  // namespace
}  // namespace heartroom
