#pragma once

#include "widgets/ModalLayer.h"

namespace heartroom {

/// Hears that the prompt's button was tapped.
class LYPromptBoxLayerDelegate {
 public:
  virtual ~LYPromptBoxLayerDelegate() = default;
  virtual void messageBox(int tag) = 0;
};

/// A one-button notice that bounces in over a dim veil. There is one at a time.
class LYPromptBoxLayer : public ModalLayer {
 public:
  static constexpr int kOkTag = 1638;

  /// Shows the prompt on the running scene; one that is shown already only takes the new text.
  /// The button count chooses nothing but the size of the text.
  static void messageWithButtonNum(const std::string& text, int button_count = 1,
                                   LYPromptBoxLayerDelegate* delegate = nullptr);
  static Ref<LYPromptBoxLayer> createWithButton(int button_count,
                                                LYPromptBoxLayerDelegate* delegate);

  LYPromptBoxLayer(int button_count, LYPromptBoxLayerDelegate* delegate);

  LYPromptBoxLayerDelegate* getDelegate() const { return delegate_.get(); }
  void setDelegate(LYPromptBoxLayerDelegate* delegate) { delegate_ = delegate; }

  bool on_touch_began(const Touch& touch) override;

 private:
  void on_enter() override;
  void loadBoxView(int button_count);
  void menuCallBack(MenuItem& item);

  Weak<LYPromptBoxLayerDelegate> delegate_;
  Sprite* board_ = nullptr;
  Label* label_ = nullptr;
};

}  // namespace heartroom
