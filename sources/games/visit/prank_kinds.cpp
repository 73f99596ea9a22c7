/*
 * Holds the fixed table of pranks, from the offer's text to the effect, and looks up a row by
 * kind.
 */
#include "games/visit/prank_kinds.h"

namespace heartroom {
namespace {

// A poke lands on the same place whichever spot its mark takes.
constexpr Spot kCheek{-30, 0.645};

// The rows must follow the values of PrankKind. Each purchase text needs its one %d, which
// offer_pranks fills with the price. The first effect, at depth 50, plays behind its living mark
// at 51; the others, at 55, play in front of still marks at 50.
constexpr std::array<Prank, kPrankKinds.size()> kPranks{{
    {"購買便便,將花費%d鑽石",
     {"pic/tricky/zg_bianbian.png", 400, 80, 0.5f, {-20, -540, 85, 90}},
     {"zg_bianbian_act_%d.png",
      5,
      0.1f,
      50,
      {{{-209, 0.638}, {45, 0.35}, {18, 0.638}, {-75, 0.4}, {-85, 0.26}}}},
     "============ _bbCount ==== "},
    {"購買戳戳,將花費%d鑽石",
     {"pic/tricky/zg_chuochuo.png", 510, 150, 0.6f, {88, -473, 90, 95}},
     {"zg_chuochuo_act_%d.png", 5, 0.2f, 55, {kCheek, kCheek, kCheek, kCheek, kCheek}},
     "========= _ccCount == "},
    {"購買派派,將花費%d鑽石",
     {"pic/tricky/zg_paipai.png", 580, 260, 0.7f, {163, -361, 85, 95}},
     {"zg_paipai_act_%d.png",
      5,
      0.2f,
      55,
      {{{-70, 0.558}, {-20, 0.518}, {-72, 0.692}, {-2, 0.178}, {3, 0.441}}}},
     nullptr},
    {"購買條條,將花費%d鑽石",
     {"pic/tricky/zg_tiaotiao.png", 630, 390, 0.8f, {200, -234, 98, 99}},
     {"zg_tiaotiao_act_%d.png",
      6,
      0.2f,
      55,
      {{{-60, 0.34}, {-180, 0.489}, {-133, 0.2}, {-190, 0.375}, {-25, 0.485}}}},
     "========= _ttCount == "},
}};

}  // namespace

// Kinds count from 1, so kind 1 is row 0; a value of 0 or 5 throws.
const Prank& prank_of(PrankKind kind) { return kPranks.at(static_cast<std::size_t>(kind) - 1); }

}  // namespace heartroom
