/*
 * Builds the close-up of one chapter from independent parts: the card with its rewards and
 * buttons, the series description, the picture count and the companion's portrait. It keeps no
 * state and makes no decisions; the start and close buttons run the callbacks passed in.
 * Description and portrait also depend on the store's current companion.
 */
#include "story/chapters/ChapterPanel.h"

#include "core/LYDataManager.h"
#include "entry/layout.h"
#include "story/LYBoyLayer.h"
#include "story/chapters/ChapterCard.h"
#include "story/chapters/series_descriptions.h"
#include "story/fitted_label.h"
#include "story/script/LYDialogs.h"
#include "story/script/story_files.h"

namespace heartroom {
namespace {

constexpr Colour kVeil{0, 0, 0, 150};
constexpr Colour kCountColour{254, 250, 232};
constexpr float kStripOverlap = 22;
// Coins, diamonds and experience.
constexpr int kRewardTypes[] = {1, 2, 4};

Ref<Sprite> reward_strip(int chapter, bool has_picture) {
  auto strip = Sprite::create("pic/qingjing/qingjinglayer/qj_chInfo_bg.png");
  const Size size = strip->size();
  // Columns count from 1, so the icons stand at 0.2, 0.4 and 0.6 of the width, less 20, which
  // leaves 0.8 for the chapter's picture.
  for (int column = 1; const int type : kRewardTypes) {
    strip->add(
        Sprite::create(format("pic/qingjing/qingjinglayer/reward/qj_reward_type%d.png", type)),
        {.at = size.at(0.2 * column++, 0.57) - Point{20, 0}, .scale = 1.2f});
  }
  strip->add(Sprite::create(format("pic/qingjing/qingjinglayer/qj_cg%d.png", chapter)),
             {.at = size.at(0.8, 0.6)});
  if (has_picture) {
    strip->add(Sprite::create("pic/choose/c_xuanzhong.png"), {.at = size.at(0.86, 0.5)});
  }
  return strip;
}

}  // namespace

ChapterPanel::ChapterPanel(const LYStoryItem& series, int chapter, const Actions& actions) {
  set_fill(kVeil);
  add_card(series, chapter, actions);
  add_description(series.getStory_id());
  add_collection_bar(series.get_cg_count());
  add_portrait(series.getStory_id());
}

void ChapterPanel::add_card(const LYStoryItem& series, int chapter, const Actions& actions) {
  auto* card = add(make<ChapterCard>(series, chapter), {.at = Spot{0, 0.75}});
  // Hangs from the card's lower edge, with its top 22 tucked behind the card by the negative
  // depth.
  card->add(reward_strip(chapter, series.has_cg(chapter)),
            {.at = {card->width() / 2, kStripOverlap}, .z = -1, .anchor = kTopCentre});
  card->add_button("pic/qingjing/qingjinglayer/qj_dirUp", card->height() * 0.3f, actions.close);
  // The height is negative to place the button below the card: for a card 200 high it is -250,
  // past the reward strip's upper part.
  MenuItem* start = card->add_button("pic/qingjing/qingjinglayer/qj_chapterStart",
                                     -card->height() - 50, actions.start);
  start->set_x(start->position().x + 3);
}

void ChapterPanel::add_description(int series) {
  auto* bubble = add(Sprite::create("pic/qingjing/qingjinglayer/qj_dia_bg.png"),
                     {.at = Spot{0, 0}, .anchor = kBottomCentre});
  bubble->add(fitted_label(characterDescription(series, store().get_current_manpet_id()),
                           {.font = kUiFont,
                            .size = 30,
                            .box{350, 150},
                            .align = Align::kLeft,
                            .vertical_align = VerticalAlign::kCentre}),
              {.at = bubble->size().at(0.65, 0.5)});
}

void ChapterPanel::add_collection_bar(int pictures) {
  auto* bar =
      add(Sprite::create("pic/qingjing/qingjinglayer/qj_cg_tiao.png"), {.at = Spot{220, 0.2}});
  // The total is part of the text and does not follow any count in the code.
  bar->add(ui_label(format("%d / 6", pictures), 24, kCountColour),
           {.at = bar->size().at(0.66, 0.35)});
}

void ChapterPanel::add_portrait(int series) {
  const std::string path = figure_file(series);
  log_line("<><><><><><><><> %s", path.c_str());
  const auto figures = LYDialogs::create();
  // The pose comes from the series' figure file, so the file must be read before getZiShi is asked
  // for it.
  figures->story_figure_config_with_file(path, store().get_current_manpet_id());
  add(LYBoyLayer::create_with_story_id(figures->getZiShi()), {.scale = 0.6f});
}

}  // namespace heartroom
