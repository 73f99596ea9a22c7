// Turns an outfit and the screens' forms into the data of their commands.
#include <json/value.h>

#include "core/LYDataManager.h"

namespace heartroom {
namespace {

// Indexed by index_of(part), so the names must stay in the order of kClothesParts. One name too
// many fails to compile, but a missing one leaves a null pointer at the end.
constexpr std::array<const char*, kClothesParts.size()> kPartNames = {
    "hair", "coat", "tops", "bottoms", "socks", "shoes", "adornment", "suit"};

// Catches the field types that convert to a Json::Value by themselves, so the FormField
// constructor can call to_json for every type.
Json::Value to_json(const Json::Value& plain) { return plain; }

Json::Value to_json(const std::vector<int>& numbers) {
  Json::Value array(Json::arrayValue);
  for (const int number : numbers) array.append(number);
  return array;
}

// A range travels as an array of two, lower bound first: 18 to 25 becomes [18,25].
Json::Value to_json(SearchRange range) { return to_json(std::vector{range.lower, range.upper}); }

/// One field of a form: its code, its name on the wire, and its value if it is set.
struct FormField {
  template <typename T>
  FormField(int code, const char* name, const std::optional<T>& field)
      : code(code), name(name), value(field ? to_json(*field) : Json::Value()) {}

  int code;
  const char* name;
  // Null stands for a field that was not set; convert_form skips it.
  Json::Value value;
};

/// The codes of the fields that are set under one name, and their values under the other.
JsonNode convert_form(const char* codes_name, const char* values_name,
                      std::initializer_list<FormField> fields) {
  Json::Value data;
  // Both members get their type at once, so a form with nothing set still sends an empty array and
  // an empty object instead of nulls. The reference stays good when the second member is added,
  // because a JSON object keeps its members in a map.
  Json::Value& codes = data[codes_name] = Json::arrayValue;
  Json::Value& values = data[values_name] = Json::objectValue;
  for (const FormField& field : fields) {
    if (field.value.isNull()) continue;
    // With only area and age set in a profile, the codes are [2,8] and the object holds just
    // "area" and "age".
    codes.append(field.code);
    values[field.name] = field.value;
  }
  return JsonNode(std::move(data));
}

}  // namespace

// Reads the outfit being tried on, not the one he wears, and sends every part, changed or not.
JsonNode LYDataManager::format_current_clothes() const {
  Json::Value clothes;
  for (const Clothes_Type part : kClothesParts) {
    clothes[kPartNames[index_of(part)]] = clothes_temp_[part];
  }
  return JsonNode(std::move(clothes));
}

JsonNode LYDataManager::formate_push_information(const ProfileForm& form) {
  return convert_form("user_data_id", "user_data",
                      {{1, "photo", form.photo},
                       {2, "area", form.area},
                       {4, "height", form.height},
                       {5, "weight", form.weight},
                       {7, "birthday", form.birthday},
                       {8, "age", form.age},
                       {9, "constellation", form.constellation},
                       {10, "marriage", form.marriage},
                       {11, "ideal_type", form.ideal_type},
                       {12, "personal_desc", form.personal_desc}});
}

// Codes follow the order of this list, so 13 comes first when online is set. Where a code also
// occurs in the profile form its name may differ: 10 is "married" here and "marriage" there.
JsonNode LYDataManager::formate_search(const SearchForm& form) {
  return convert_form("search_type", "condition",
                      {{13, "online", form.online},
                       {3, "nickname", form.name},
                       {6, "gender", form.gender},
                       {10, "married", form.married},
                       {2, "area", form.area},
                       {8, "age", form.age},
                       {9, "constellation", form.constellation},
                       {1, "picshow", form.picshow},
                       {11, "ideal_type", form.ideal},
                       {5, "weight", form.weight},
                       {4, "height", form.height}});
}

}  // namespace heartroom
