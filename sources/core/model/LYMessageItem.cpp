/*
 * Copies one server entry into a message. A null entry leaves the defaults: the state 0 is kNew,
 * while the type 0 matches none of the named types, which start at 1.
 */
#include "core/model/LYMessageItem.h"

namespace heartroom {

void LYMessageItem::init_data_with_json(const JsonNode& value) {
  if (value.is_null()) return;
  msg_id_ = value["index"].as_unsigned();
  sender_ = value["sender"].as_text();
  sender_name_ = value["sender_name"].as_text();
  date_ = value["send_time"].as_text();
  title_ = value["title"].as_text();
  content_ = value["content"].as_text();
  opera_ = static_cast<LYMESSAGE_OPERATION>(value["msg_opera"].as_int());
  msg_type_ = static_cast<LYMESSAGE_TYPE>(value["msg_type"].as_int());
}

}  // namespace heartroom
