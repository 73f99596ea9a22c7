#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/model/LYAchievement.h"
#include "core/model/LYBulletin.h"
#include "core/model/LYClothes.h"
#include "core/model/LYDailyMission.h"
#include "core/model/LYEnergyBuy.h"
#include "core/model/LYFriend.h"
#include "core/model/LYLives.h"
#include "core/model/LYMailItem.h"
#include "core/model/LYManpet.h"
#include "core/model/LYPaihangItem.h"
#include "core/model/LYPlayerInfo.h"
#include "core/model/LYRechargeData.h"
#include "core/model/LYSkin.h"
#include "core/model/LYSocial.h"
#include "core/model/LYStory.h"
#include "core/model/LYTasks.h"
#include "core/model/Profile.h"
#include "core/net/LYNetManagerDelegate.h"
#include "widgets/GWMessageBox.h"

namespace heartroom {

/// The keys of the server's news, which light the badges.
inline constexpr char kMailNews[] = "I";
inline constexpr char kAchievementNews[] = "A";
inline constexpr char kSocialNews[] = "M";

/// The state of this month's sign-in calendar.
struct SignInState {
  int sign_in_count = 0;
  bool is_can_sign_in = false;
  /// The key into the calendar file.
  std::string month;
};

/// The one data store: the player's model, kept in step with the server's replies, and the values
/// that one screen leaves for the next. An item that no reply has filled yet is simply empty.
class LYDataManager : public Actor, public LYNetManagerDelegate, public GWMessageBoxDelegate {
 public:
  static LYDataManager& get_instance();

  /// Empties the model, then reads the packaged tables and the saved login.
  void init_data_manager();
  void init_request_status();

  // Replies, and the boxes that end or renew a login.

  void http_response_handle(std::string_view reply) override;
  void http_response_error(int code) override;
  void message_box_did_selected_button(GWMessageBox* box, GW_BUTTON_TYPE type,
                                       GW_BUTTON_TAGS tag) override;

  // The login.

  bool getHasSelectServer() const { return has_select_server_; }
  void setHasSelectServer(bool selected) { has_select_server_ = selected; }
  /// The device's id. It is a guest's whole credential: never log or show it.
  const std::string& getCustom_id() const { return custom_id_; }
  void setCustom_id(std::string id) { custom_id_ = std::move(id); }
  const std::string& getStrUsr() const { return account_; }
  void setStrUsr(std::string account) { account_ = std::move(account); }
  const std::string& getStrPwd() const { return password_; }
  void setStrPwd(std::string password) { password_ = std::move(password); }
  /// 0 until the player is logged in.
  unsigned getUser_id() const { return user_id_; }
  void setUser_id(unsigned id) { user_id_ = id; }
  bool getHas_init_current_pet_task() const { return has_init_current_pet_task_; }
  const std::string& heartbeat_token() const { return heartbeat_token_; }
  void set_heartbeat_token(std::string token) { heartbeat_token_ = std::move(token); }
  float getTick_interval() const { return tick_interval_; }
  void setTick_interval(float seconds) { tick_interval_ = seconds; }
  bool is_today_first_login() const { return player_info_.getToday_First_login(); }

  // The model.

  LYPlayerInfo& getPlayer_info() { return player_info_; }
  LYTrickyItem& getTrickyItem() { return tricky_item_; }
  LYBulletin& getBulletin() { return bulletin_; }
  LYSocial& getSocial() { return social_; }
  LYLives& getLives() { return lives_; }
  LYManpet& getManpets() { return manpets_; }
  LYClothes& getClothes() { return clothes_; }
  LYSkin& getSkins() { return skins_; }
  LYStory& getStory() { return story_; }
  LYAchievement& getAchievements() { return achievements_; }
  LYDailyMission& getDaily() { return daily_; }
  LYTasks& getTasks() { return tasks_; }
  const TaskTemplate& getTask_template() const { return task_template_; }
  /// Empty until a work task has been submitted.
  const std::optional<TaskRewards>& getTask_rewards() const { return task_rewards_; }
  void setTask_rewards(TaskRewards rewards) { task_rewards_ = rewards; }
  LYEnergyBuy& getEnergy_buy() { return energy_buy_; }
  LYRechargeData& getRechargeData() { return recharge_data_; }
  LYFriend& getFriend_ID() { return visited_friend_; }
  SignInState& getDic_login() { return sign_in_; }

  /// The packaged table of note papers, by kind.
  const Value& getPaper() const { return paper_; }
  int paper_price(int kind) const { return paper_[kind]["price"].as_int(); }
  void show_paper() const;

  const Profile& getInformation() const { return information_; }
  void config_information(const JsonNode& value);
  static JsonNode formate_push_information(const ProfileForm& form);
  static JsonNode formate_search(const SearchForm& form);

  const Records<LYMailItem>& getMails() const { return mails_; }
  void config_mails_info(const JsonNode& value);
  void update_mail_status(unsigned mail_id);
  void delete_mail(unsigned mail_id);
  bool exist_unread_mail() const;

  const Records<LYPaihangItem>& getPaihangs() const { return paihangs_; }
  void config_paihang_info(const JsonNode& value);

  const std::map<std::string, int>& getNews() const { return news_; }
  /// The count under one of the news keys; 0 when the server sent none.
  int news(const std::string& key) const { return entry_or_empty(news_, key); }
  void clear_news(const std::string& key) { news_[key] = 0; }
  void update_news(const JsonNode& value);

  // The current companion.

  /// 0 until a room has been entered.
  int get_current_manpet_id() const { return manpets_.getCurrent_manpet_id(); }
  /// Never null: blank until a room has been entered.
  Ref<LYManpetItem> current_manpet() const {
    return manpets_.pet_or_blank(get_current_manpet_id());
  }
  /// What he wears.
  const Outfit& getCurPetClothes() const { return cur_pet_clothes_; }
  /// What he tries on in the shop, and what a save sends.
  TrialOutfit& getClothesTemp() { return clothes_temp_; }
  /// The look that the server last saved for him; never with a suit.
  const Outfit& getReviewTemp() const { return review_temp_; }
  void setReviewTemp(const Outfit& outfit) { review_temp_ = outfit; }
  int get_current_manpet_dress_count() const { return cur_pet_clothes_.worn_count(); }
  /// Dresses him in what the catalogue marks as his.
  void initialize_clothes_temp(int pet);
  void copy_clothes_temp() { clothes_temp_ = cur_pet_clothes_; }
  /// After a save: what he tried on is now owned and worn, and the catalogue is marked so.
  void wear_clothes_temp();
  JsonNode format_current_clothes() const;

  /// 2 to 4 while he wears a prank costume.
  int getClothes_Flag() const { return clothes_flag_; }
  void setClothes_Flag(int flag) { clothes_flag_ = flag; }
  /// The prank marks that friends left in his room.
  PrankCounts& prank_marks() { return prank_marks_; }
  void config_zg_info(const JsonNode& value);

  // The server's clock, and the time to the next energy point.

  int getHour() const { return hour_; }
  void setHour(int hour) { hour_ = hour; }
  int getMinute() const { return minute_; }
  void setMinute(int minute) { minute_ = minute; }
  int getSecond() const { return second_; }
  void setSecond(int second) { second_ = second; }
  void update_now_time(const JsonNode& value);
  int getTiliMinute() const { return tili_minute_; }
  void setTiliMinute(int minutes) { tili_minute_ = minutes; }
  int getTiliSecond() const { return tili_second_; }
  void setTiliSecond(int seconds) { tili_second_ = seconds; }
  /// Sets the countdown from the player record.
  void seed_energy_countdown();

  // What one screen leaves for the next.

  /// The work task under way, 0 for none.
  int getCurrent_task_id() const { return current_task_id_; }
  void setCurrent_task_id(int id) { current_task_id_ = id; }
  /// The live id of the mini-game chosen in the room.
  int getGameTag() const { return game_tag_; }
  void setGameTag(int live_id) { game_tag_ = live_id; }
  /// The pieces that the shop's two lists show.
  const Records<LYClothesItem>& getDataSource() const { return data_source_; }
  void setDataSource(Records<LYClothesItem> items) { data_source_ = std::move(items); }
  /// The companion picked on the show-off list.
  int getXiuID() const { return xiu_id_; }
  void setXiuID(int pet) { xiu_id_ = pet; }
  /// The name typed in the rename dialog.
  const std::string& getNameStr() const { return name_str_; }
  void setNameStr(std::string name) { name_str_ = std::move(name); }
  /// The visited friend's companion, place in the friends list and public id.
  int getNanchongID() const { return nanchong_id_; }
  void setNanchongID(int pet) { nanchong_id_ = pet; }
  int getHaoYouIndex() const { return haoyou_index_; }
  void setHaoYouIndex(int index) { haoyou_index_ = index; }
  const std::string& getOther_ID() const { return other_id_; }
  void setOther_ID(std::string id) { other_id_ = std::move(id); }
  /// A note is being written from a friend's home.
  bool getZtBool() const { return writing_note_; }
  void setZtBool(bool writing) { writing_note_ = writing; }
  /// The room has sent the player to the shop.
  bool getGjBool() const { return went_shopping_; }
  void setGjBool(bool went) { went_shopping_ = went; }
  /// The tutorial's story step was finished in this run of the game.
  bool getInRenWuBool() const { return in_task_; }
  void setInRenWuBool(bool in_task) { in_task_ = in_task; }
  /// A story or a mini-game is being played.
  bool getInGame() const { return in_game_; }
  void setInGame(bool in_game) { in_game_ = in_game; }
  /// The story reward box being claimed: 1 the first series', 2 any other's, 0 none.
  unsigned getPetType() const { return pet_type_; }
  void setPetType(unsigned type) { pet_type_ = type; }
  /// A story reward box may be tapped.
  bool getPetEnable() const { return pet_enable_; }
  void setPetEnable(bool enabled) { pet_enable_ = enabled; }
  /// The lines of the story so far, for the line log.
  std::vector<std::string>& getStoryLabelArr() { return story_lines_; }
  void setStoryLabelArr(std::vector<std::string> lines) { story_lines_ = std::move(lines); }
  /// The tutorial is running, so the Back key is ignored.
  bool getYinDaoBool() const { return in_tutorial_; }
  void setYinDaoBool(bool in_tutorial) { in_tutorial_ = in_tutorial; }

 private:
  void init_user_data();
  void init_static_data();
  void config_static_clothes();
  void config_static_achievements();
  void config_static_tasks();
  void config_static_paper();

  void handle_refusal(int status);
  void show_session_box(int status, GWMessageBoxDelegate* delegate, GW_BUTTON_TYPE type);
  void http_relogin_back();
  void onExit();

  bool has_select_server_ = false;
  std::string custom_id_;
  std::string account_;
  std::string password_;
  unsigned user_id_ = 0;
  bool has_init_current_pet_task_ = false;
  std::string heartbeat_token_;
  float tick_interval_ = 0;

  LYPlayerInfo player_info_;
  LYTrickyItem tricky_item_;
  LYBulletin bulletin_;
  LYSocial social_;
  LYLives lives_;
  LYManpet manpets_;
  LYClothes clothes_;
  LYSkin skins_;
  LYStory story_;
  LYAchievement achievements_;
  LYDailyMission daily_;
  LYTasks tasks_;
  TaskTemplate task_template_;
  std::optional<TaskRewards> task_rewards_;
  LYEnergyBuy energy_buy_;
  LYRechargeData recharge_data_;
  LYFriend visited_friend_;
  SignInState sign_in_;
  Value paper_;
  Profile information_;
  Records<LYMailItem> mails_;
  Records<LYPaihangItem> paihangs_;
  std::map<std::string, int> news_;

  Outfit cur_pet_clothes_;
  TrialOutfit clothes_temp_;
  Outfit review_temp_;
  int clothes_flag_ = 0;
  PrankCounts prank_marks_;

  int hour_ = 0;
  int minute_ = 0;
  int second_ = 0;
  int tili_minute_ = 0;
  int tili_second_ = 0;

  int current_task_id_ = 0;
  int game_tag_ = 0;
  Records<LYClothesItem> data_source_;
  int xiu_id_ = 0;
  std::string name_str_;
  int nanchong_id_ = 0;
  int haoyou_index_ = 0;
  std::string other_id_;
  bool writing_note_ = false;
  bool went_shopping_ = false;
  bool in_task_ = false;
  bool in_game_ = false;
  unsigned pet_type_ = 0;
  bool pet_enable_ = false;
  std::vector<std::string> story_lines_;
  bool in_tutorial_ = false;
};

/// Short forms of what every screen asks for.
inline LYDataManager& store() { return LYDataManager::get_instance(); }
inline LYPlayerInfo& player() { return store().getPlayer_info(); }
inline unsigned user_id() { return store().getUser_id(); }

}  // namespace heartroom
