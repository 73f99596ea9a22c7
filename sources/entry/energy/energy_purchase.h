#pragma once

// Buying energy with diamonds. Each step leads to the next; the screen hears the reply to 101.
namespace heartroom {

/// The energy button's action: like `offer_energy`, but turns away a player whose energy is full.
void tiliButtonUp();
/// Asks whether to take today's offer, or says that none is left.
void offer_energy();
/// Buys the offer, or says that the diamonds do not suffice.
void buy_energy();

}  // namespace heartroom
