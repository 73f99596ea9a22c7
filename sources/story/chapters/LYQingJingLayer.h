#pragma once

#include "core/model/LYStory.h"
#include "entry/LYBaseScene.h"

namespace heartroom {

/// The chapter list: a tab for each of the current companion's story series, and its six chapters.
class LYQingJingLayer : public LYBaseScene {
 public:
  static Ref<Scene> scene() { return Scene::create(make<LYQingJingLayer>()); }

  LYQingJingLayer();

 private:
  void on_enter() override;
  void on_menuitem_back() override;
  void keyBackClicked() override { on_menuitem_back(); }

  void add_tabs();
  void tag_callback(MenuItem& tab);
  void yindao_methods() { get_page(kFirstStorySeries); }
  /// Shows a series, or the companion's first if he has no such one.
  void get_page(int series);
  /// The column of chapter cards.
  Ref<Node> get_information();

  void showChapterInfo(int chapter);
  void show_list(bool shown);
  void on_enter_button_clicked();
  void chapter_started(const Notice& reply);
  void series_bought(const Notice& reply);

  const int companion_;
  Sprite* board_;
  Menu* tabs_;
  /// Null only for a companion without stories.
  Ref<LYStoryItem> series_;
  int chapter_ = 1;
};

}  // namespace heartroom
