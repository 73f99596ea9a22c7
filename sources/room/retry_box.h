#pragma once

#include "utils/TKAppUtils.h"
#include "widgets/GWLoading.h"
#include "widgets/GWMessageBox.h"

namespace heartroom {

/// The status box of a request that no button can send again: closing the box does.
inline void show_retry_box(int status, const Callback& retry) {
  GWLoading::stop();
  GWMessageBox::show(TKAppUtils::http_error_message_with_status_code(status), {.answered = retry});
}

}  // namespace heartroom
