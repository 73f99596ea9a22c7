/*
 * Shows the coin offers in a table over a dimmed background. A touched row asks for confirmation,
 * and only a yes sends the exchange request; its reply then refreshes the display through the
 * handler that on_enter() registers.
 */
#include "dressing/exchange/ExchangeLayer.h"

#include "core/LYDataManager.h"
#include "core/Screens.h"
#include "core/net/LYNetManager.h"
#include "dressing/exchange/ExcharegeCell.h"
#include "platform/ui/TableView.h"
#include "widgets/GWLoading.h"

namespace heartroom {
namespace {

constexpr Colour kShade{0, 0, 0, 100};

/// The server knows an offer by its position from 1, whatever its own id says.
void confirm_offer(int row) {
  GWMessageBox::ask("確定兌換該金幣?", [row] {
    GWLoading::showLoading();
    // Rows count from 0, so the first row is sent as offer 1.
    net().http_1003_exchange_coin(user_id(), row + 1);
  });
}

}  // namespace

ExchangeLayer::ExchangeLayer() {
  hide_shop_button();
  add(Sprite::create("pic/recharge/rc_bg.jpg"), {.at = centre()});
  // Added between the background and the heading, so it dims only the background.
  add(Layer::create(kShade));
  add(Sprite::create("pic/recharge/rc_btn_coin_selected.png"), {.at = Spot{0, 0.885}});
  add_offers();
}

void ExchangeLayer::on_enter() {
  LYBaseScene::on_enter();
  on_reply(Command::kExchangeCoin, &ExchangeLayer::notification_1003_callback);
  show_request_errors();
}

void ExchangeLayer::add_offers() {
  // The closures below keep this list and its length. Row count and rows therefore agree even if
  // the store's offers change while the table is up.
  const auto offers = store().getRechargeData().getExchargeData();
  const TableView::Rows rows{
      .cell_size = ExcharegeCell::kSize,
      .count = [count = static_cast<int>(offers.size())] { return count; },
      .fill = [offers](Node& cell,
                       int row) { cell.add(ExcharegeCell::createWithExchargeItem(offers[row])); },
      .touched = confirm_offer};
  const Size view{ExcharegeCell::kSize.width, window_size().height * 0.58};
  add(TableView::create(view, rows), {.at = Spot{-view.width / 2, 0.1}})->reload();
}

void ExchangeLayer::on_menuitem_back() {
  director().replace(screens().hub_scene(), Transition::cross_fade(0.5f));
}

}  // namespace heartroom
