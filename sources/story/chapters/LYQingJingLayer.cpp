/*
 * Lists the chapters of one story series at a time, with a tab for each series, and starts the
 * chapter the player chooses. get_page sets series_ and rebuilds the list; showChapterInfo swaps
 * the list for a panel and sets chapter_. Starting a chapter takes two steps:
 * on_enter_button_clicked checks the energy and sends the request, and chapter_started opens the
 * story scene when the reply comes, using the series_ and chapter_ kept since. The list and the
 * panel are found again by tag.
 */
#include "story/chapters/LYQingJingLayer.h"

#include "core/LYAudioManager.h"
#include "core/LYDataManager.h"
#include "core/Screens.h"
#include "core/net/LYNetManager.h"
#include "core/tutorial_keys.h"
#include "entry/energy/energy_purchase.h"
#include "entry/layout.h"
#include "room/ParallaxBackground.h"
#include "story/chapters/ChapterCard.h"
#include "story/chapters/ChapterPanel.h"
#include "story/player/LYStoryScene.h"
#include "story/script/story_files.h"
#include "widgets/GWLoading.h"
#include "widgets/TKBarScrollView.h"

namespace heartroom {
namespace {

// The tutorial opens on another series, so that the player learns to change tabs.
constexpr int kTutorialSeries = 80200;
constexpr int kSeriesWithoutTab = 80400;

constexpr int kBehindTabLooks = -2;
constexpr int kBoardDepth = 3;
constexpr int kPanelDepth = 5;
constexpr int kOverlayDepth = 50;
constexpr int kEnergyBoxDepth = 3010;

constexpr GW_BUTTON_TYPE kAskToBuyEnergy{2002};

// The list hangs on the board, while the panel and the overlay hang on the layer itself; a lookup
// has to start from the right parent.
constexpr int kListTag = 4369;
constexpr int kPanelTag = 21845;
constexpr int kOverlayTag = 1118499;

constexpr float kTabsAboveBoard = 38;
constexpr float kTabGap = 20;
constexpr float kListMargin = 30;
constexpr float kFirstCardDrop = 80;

constexpr auto kLeave = Transition::fade(0.3f);

// A bought series opens its first chapter at once, and each later one when the chapter before it
// is passed. Testing for chapter 1 first avoids asking about a chapter 0.
bool can_open(const LYStoryItem& series, int chapter) {
  return series.getStatus() != STORY_STATUS::kNotBought &&
         (chapter == 1 || series.is_section_passed(chapter - 1));
}

// True just while the last chapter is the one left to pass; it turns false again once that is
// done.
bool is_on_last_chapter(const LYStoryItem& series) {
  return series.is_section_passed(kChaptersPerSeries - 1) &&
         !series.is_section_passed(kChaptersPerSeries);
}

}  // namespace

LYQingJingLayer::LYQingJingLayer() : companion_(store().get_current_manpet_id()) {
  add(ParallaxBackground::of_room(companion_));
  board_ = add(Sprite::create("pic/qingjing/qingjinglayer/qj_bg.png"),
               {.at = Spot{0, 0.48}, .z = kBoardDepth});
  // The tabs hang on the board, and get_page marks one of them, so the order is board, tabs, page.
  add_tabs();

  const bool guided = tutorial::is_chapter_list_step_due();
  get_page(guided ? kTutorialSeries : kFirstStorySeries);
  if (guided) add(screens().chapter_list_overlay(), {.z = kOverlayDepth, .tag = kOverlayTag});
  enable_back_key_soon();
}

void LYQingJingLayer::on_enter() {
  LYBaseScene::on_enter();
  show_request_errors();
  on_reply(Command::kBuyEnergy, &LYQingJingLayer::update_display);
  on_reply(Command::kBuyStory, &LYQingJingLayer::series_bought);
  on_reply(Command::kStartStory, &LYQingJingLayer::chapter_started);
  observe(tutorial::kSelectFirstSeries, &LYQingJingLayer::yindao_methods);
}

void LYQingJingLayer::add_tabs() {
  tabs_ = board_->add(Menu::create(),
                      {.at = {board_->width() / 2, board_->height() + kTabsAboveBoard}, .z = 1});
  for (const auto& series : store().getStory().stories_with_pet_id(companion_)) {
    const int id = series->getStory_id();
    if (id == kSeriesWithoutTab) continue;
    // Picks the tab's pictures: series 80200 gives 802 - 800, so number 2. The full id is kept as
    // the tag, by which tag_callback and get_page know the tab.
    const int number = id / 100 - 800;
    auto* tab = tabs_->add(
        MenuItem::create(format("pic/qingjing/qingjinglayer/qj_s%d_normal.png", number),
                         format("pic/qingjing/qingjinglayer/qj_s%d_selected.png", number),
                         method(&LYQingJingLayer::tag_callback)),
        {.tag = id});
    tab->add(Sprite::create("pic/qingjing/qingjinglayer/qj_title_bg.png"),
             {.at = tab->size().centre(), .z = kBehindTabLooks});
  }
  tabs_->align_in_row(kTabGap);
}

void LYQingJingLayer::tag_callback(MenuItem& tab) {
  log_line("tag_clicked");
  get_page(tab.tag());
}

// Also used after a purchase. A series that the companion does not have falls back to his first
// one; with no stories at all, nothing is built and series_ keeps its value.
void LYQingJingLayer::get_page(int series) {
  const auto& stories = store().getStory().stories_with_pet_id(companion_);
  log_line("there are %d story now~", static_cast<int>(stories.size()) + 1);
  if (stories.empty()) return;
  series_ = store().getStory().find(companion_, series);
  if (!series_) series_ = stories.front();

  for (const auto& story : stories) {
    auto* tab = tabs_->child<MenuItem>(story->getStory_id());
    // A series may have no tab, as kSeriesWithoutTab shows; its list still opens, with no tab
    // selected.
    if (tab) tab->set_selected(story.get() == series_.get());
  }

  // The old list goes first, so that the tag names a single child.
  board_->remove_child(kListTag);
  const Size view{board_->width() - 2 * kListMargin, board_->height() - 2 * kListMargin};
  board_->add(TKBarScrollView::create(get_information(), view, "pic/haoyou/hy_scrollBar_Bg.png",
                                      "pic/qingjing/qingjinglayer/qj_scrollBar.png"),
              {.at = {kListMargin, kListMargin}, .tag = kListTag});
  remove_child(kPanelTag);
  // Has to follow the adding of the new list, which it looks up by tag. It also enables the tabs
  // again if a panel was open.
  show_list(true);
}

Ref<Node> LYQingJingLayer::get_information() {
  auto column = Node::create();
  for (int chapter = 1; chapter <= kChaptersPerSeries; ++chapter) {
    auto* card = column->add(make<ChapterCard>(*series_, chapter));
    // Heights count upwards, so chapter 1 gets the highest row. The last chapter gets row 1: with
    // cards 200 high its centre is at 200 - 80 = 120.
    const int row_from_bottom = kChaptersPerSeries + 1 - chapter;
    card->set_position({card->width() / 2, row_from_bottom * card->height() - kFirstCardDrop});
    card->add_button("pic/qingjing/qingjinglayer/qj_dirDown", card->height() * 0.4f,
                     [this, chapter] { showChapterInfo(chapter); });
    column->set_size({card->width(), kChaptersPerSeries * card->height()});
  }
  return column;
}

void LYQingJingLayer::showChapterInfo(int chapter) {
  if (!can_open(*series_, chapter)) {
    GWMessageBox::show("該章節暫未開啓，繼續努力");
    return;
  }
  // With the tabs off, the series cannot be changed by a tab while the panel shows one of its
  // chapters.
  show_list(false);
  // Kept for chapter_started, as the request sent in between does not name the chapter.
  chapter_ = chapter;
  const ChapterPanel::Actions actions{.start = method(&LYQingJingLayer::on_enter_button_clicked),
                                      .close = method(&LYQingJingLayer::on_menuitem_back)};
  add(make<ChapterPanel>(*series_, chapter, actions), {.z = kPanelDepth, .tag = kPanelTag});
  if (tutorial::is_chapter_list_step_due()) post(tutorial::kChapterInfoShown);
}

// The list is hidden rather than removed, so closing the panel does not need to build it again. It
// must already exist.
void LYQingJingLayer::show_list(bool shown) {
  tabs_->set_enabled(shown);
  board_->child(kListTag)->set_visible(shown);
}

// Goes back one step: from the panel to the list, or from the list to the room.
void LYQingJingLayer::on_menuitem_back() {
  if (child(kPanelTag)) {
    remove_child(kPanelTag);
    show_list(true);
  } else {
    director().replace(screens().room_scene(), kLeave);
  }
}

void LYQingJingLayer::on_enter_button_clicked() {
  // Energy equal to the cost is enough: 5 against a cost of 5 goes through.
  if (player().getEnergy() < series_->getStart_cost()) {
    // Captures nothing, so the answer does not depend on this layer. Any answer but yes leaves
    // things as they are.
    const auto answered = [](GW_BUTTON_TAGS answer) {
      log_line("LYChooseScene::message_box_did_selected_button.");
      if (answer == GW_BUTTON_TAGS::kYes) offer_energy();
    };
    GWMessageBox::show("Sorry, 主人您的體力不夠了,是否購買?",
                       {.type = kAskToBuyEnergy, .answered = answered, .z = kEnergyBoxDepth});
    return;
  }
  GWLoading::showLoading();
  net().http_302_start_story(user_id(), companion_, series_->getStory_id());
}

void LYQingJingLayer::chapter_started(const Notice& reply) {
  if (!series_) return;
  sound().change_music(kStoryMusic);
  store().setInGame(true);
  tutorial::write({{tutorial::kChapterListOver, true}});
  // The story to play is the number in the reply, while the chapter and the last-chapter flag come
  // from what this screen remembers.
  const auto story =
      LYStoryScene::create_with_story_id(reply.number, chapter_, is_on_last_chapter(*series_));
  director().replace(Scene::create(story), kLeave);
}

void LYQingJingLayer::series_bought(const Notice& reply) {
  log_line("receive story_id = %d", reply.number);
  // The reply carries the id of the bought series, so the list turns to it, rebuilt with its new
  // status.
  get_page(reply.number);
  update_display();
}

}  // namespace heartroom
