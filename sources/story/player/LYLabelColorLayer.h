#pragma once

#include <string>
#include <vector>

#include "widgets/ModalLayer.h"

namespace heartroom {

/// The line log: what was said in this chapter so far, a page at a time.
class LYLabelColorLayer : public ModalLayer {
 public:
  /// Shows the data store's story log, followed by the page that is still being filled.
  static Ref<LYLabelColorLayer> create_with_index(const std::string& unfinished_page) {
    return make<LYLabelColorLayer>(unfinished_page);
  }

  explicit LYLabelColorLayer(const std::string& unfinished_page);

  const std::vector<std::string>& getLabelArr() const { return pages_; }

 private:
  void turn_page(int by);
  void creatLabel();

  std::vector<std::string> pages_;
  int page_ = 0;
  MenuItem* previous_;
  MenuItem* next_;
};

}  // namespace heartroom
