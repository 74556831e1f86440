// Hand-laid tables: kept as they are laid out.
// clang-format off
#include "attack/leaderboard/player_names.h"

#include <array>

#include "runtime/core/world.h"
#include "runtime/services/platform.h"

namespace {

// The entries are string literals, so the views stay valid for the whole run and spans over the
// table can be handed out freely. The 53 entries are drawn by a rounded index 0..52, which makes
// the first and last half as likely as those between. xXNoodleXx and Comet Shines each stand here
// twice, which doubles their chance.
constexpr std::string_view list1[] = {
    "xXLanternXx", "AdaSuite", "baker_blue", "Bellhop Runs", "Ines", "Gecko Hops", "Uli32", "SEAPia",
    "xXVortexXx", "Salty Lantern", "Cleo", "Remy", "Bo56", "xXJigsawXx", "bagel_emu", "Remy the Rocket",
    "Kai the Fjord", "Vera30", "Feisty Hammer", "rocket_yak", "Hana the Nugget", "xXRocketXx", "REDHana",
    "Crimson Comet", "SwiftYeti", "MilaKettle", "profox96", "NiftyPixel", "xXSuiteXx", "Yuki", "xXNoodleXx",
    "moonyak10", "Minty Marmot", "xXNoodleXx", "Ada the Tapir", "Magnet Glides", "Comet Shines",
    "Yara the Noodle", "Lenz the Pixel", "Comet Shines", "Electric Glacier", "Lazy Knight", "crimsonnoob3",
    "Dax84", "xXKettleXx", "STARBram", "Tess", "Pebble Strikes", "topblue42", "moonnoob98", "CobaltTapir",
    "bluecat17", "Bo the Pancake",
};

// This list has 61 entries against 53 in list 1. Equal lengths are not needed, since each span
// carries its own count. An inner entry comes up 1 time in 60 and an end 1 in 120; EMUUli, listed
// twice, comes up 2 in 60.
constexpr std::string_view list2[] = {
    "kettle_bee", "SEABram", "pelican_ant", "xXMarmotXx", "elkmax27", "Yeti Builds", "EMUUli", "Ivo91",
    "Ozzy", "Uli the Pirate", "ELKMilo", "Mango218", "EMUUli", "Oona the Tofu", "foxsun11", "Wren27",
    "Breezy Willow", "Kira", "grumpyboss7", "Anchor466", "NicoBison", "Feisty Cactus", "umbra_noob",
    "Bouncy Bellhop", "Hasty Vortex", "Zane84", "Silver Harbor", "DustyLobby", "baker_sky", "concierge_sea",
    "Ines the Ferret", "bagel_bee", "kingdog82", "xXBisonXx", "toastyfox1", "crispyemu3", "saltypro4",
    "RowdyLlama", "REDJax", "seaace4", "cobra_star", "AdaValet", "Baker Dreams", "DaxLadder", "PiaRipple",
    "Penthouse772", "foxnoob71", "FOXIvo", "xXZephyrXx", "startop20", "Biscuit Rolls", "Cobra Bakes",
    "Jax Penthouse Dreams", "Porter941", "xXEmberXx", "bluenoob85", "SunnyZephyr", "STARIvo", "Kai",
    "whistle_sun", "xXWhistleXx",
};

// Feeds leaderboard rows 3 and 13; row 13 is drawn again while its text equals that of row 3.
constexpr std::string_view list3[] = {
    "hastyblue5", "Clever Muffin", "Pax39", "The Electric Moose88", "MOONBram", "Bram28", "Juno90", "Mila",
    "Hana", "ripple_yak", "NiftyPuffin", "frostynoob7", "xXQuasarXx", "Lenz the Fjord", "Pancake21",
    "IvoElevator", "crimsonace7", "WrenLynx", "heron_king", "IvoMango", "Remy the Valet", "LazyGlacier",
    "Zane the Panda", "Odd Kettle", "Fenn the Dynamo", "JaxDynamo", "breezyfox4", "Whistle716", "Ozzy87",
    "Kira the Fjord", "YAKOzzy", "Raven127", "Kai the Cactus", "Vivid Pebble", "Tiger Shines", "Eli87",
    "gecko_moon", "Golden Hamster", "polarnoob7", "OWLRudi", "Nell the Pretzel", "Sol42", "PROYuki",
    "Pirate Hops", "Ivo57", "WrenPancake", "Juno39", "IvoOtter", "SUNPax", "Taro", "Pia", "Quasar853",
    "YaraBaker",
};

// A handle added after the last entry takes over the half chance of the end and gives blueyak51 a
// full one. Adding inside the list leaves both ends as they are.
constexpr std::string_view list4[] = {
    "Wren", "catbee56", "Tobi the Squid", "MightySquid", "xXMangoXx", "Vera", "zephyr_dog", "Jax",
    "Willow803", "Snappy Lantern Shines", "kingking76", "maxcat79", "SwiftQuasar", "xXBadgerXx",
    "bellhop_pro", "spindle_noob", "Mango28", "xXNuggetXx", "Puffin Runs", "pixel_star", "peppyemu5",
    "NiftyTurnip", "Hasty Noodle", "wittyemu3", "Fjord Glides", "KINGMila", "Lunar Lobster", "Anchor Hops",
    "Bram", "Gus", "Ladder Rolls", "Nico the Tiger", "Uli the Anchor", "Wobbly Bagel", "Bo the Yeti",
    "PluckyQuasar", "pretzel_king", "Velvet Porter", "Hamster Rolls", "xXUmbraXx", "Ozzy the Squid",
    "Pax29", "Yuki the Parrot", "Odd Glacier", "Tobi12", "InesIgloo", "lunarace0", "Ferret646",
    "Bram the Suite", "SKYPax", "Bram the Wombat", "skyqueen74", "blueyak51",
};

// Handles here run from 5 characters, as in Rex88, to 21 in Electric Dynamo Bakes. The leaderboard
// plate picks a smaller font when one does not fit its room.
constexpr std::string_view list5[] = {
    "rustycat0", "Jax the Meadow", "StormyRocket", "Snappy Falcon", "Silver Hammer", "HanaHarbor",
    "Doorman Rolls", "noobyak69", "Bramble467", "Umbra Dreams", "SparklyKnight", "RexBagel", "bluezero66",
    "Hana45", "Pretzel15", "xXSpindleXx", "beacon_blue", "spindle_moon", "Uli the Acorn", "xXLobsterXx",
    "mintysun3", "anchor_owl", "xXParrotXx", "beecat63", "Lenz the Acorn", "pirate_cat", "NOOBWren",
    "Ember Sings", "Bouncy Wizard Climbs", "Silver Panda", "xXBellhopXx", "pretzel_dog", "Yara the Pixel",
    "Bramble Runs", "zestytop3", "MAXZane", "ZaneMoose", "marmot_star", "Electric Dynamo Bakes",
    "Taro the Jigsaw", "jollymoon8", "Breezy Rocket", "Pia86", "Oona28", "rockyred5", "Yara83",
    "MiloFerret", "Juno51", "turnip_cat", "beacon_yak", "Rex88", "Cosmic Magnet Climbs", "Suki97",
};

// Handles are compared as exact text, so Pax, Pax the Donut and EMUPax count as three different
// ones.
constexpr std::string_view list6[] = {
    "YAKWren", "Wren44", "bossmoon37", "SEAWren", "Turnip Wins", "amberblue5", "Xia the Cinder",
    "VeraJigsaw", "RudiValet", "Rudi30", "Eli56", "catqueen54", "Marmot359", "Juno the Ripple", "noobace92",
    "Pretzel Climbs", "Glacier557", "Lola", "xXMagnetXx", "LolaPickle", "xXPickleXx", "marmot_pro",
    "cactus_ace", "Wombat Sings", "Yara the Acorn", "EMUPax", "Nell the Porter", "Yara the Fjord",
    "Moose385", "xXHamsterXx", "emustar45", "Oona", "BramPorter", "ember_sky", "CATPax", "Ladder700",
    "Kiwi269", "YAKTaro", "OddMuffin", "Porter210", "Lola45", "WobblyConcierge", "Pia the Cobra",
    "Jolly Tofu", "PiaGecko", "Cosmic Magnet", "Glossy Donut Strikes", "Pax the Donut", "Upbeat Baker",
    "Pax", "Lazy Umbra", "xXPorterXx", "Lucky Otter",
};

// The leaderboard's redraw compares rows ten apart, here 7 and 17; it does not compare handles
// across different lists.
constexpr std::string_view list7[] = {
    "CrispyCactus", "Jumpy Penthouse", "Comet Strikes", "xXKiwiXx", "JumpyTycoon", "xXGlacierXx",
    "xXPebbleXx", "LunarHeron", "toastypro6", "Whistle736", "antqueen35", "xXWizardXx", "AdaOtter",
    "grumpyboss2", "BouncyBellhop", "PeppyWalrus", "Lenz", "noobpro24", "LunarBramble", "xXGeckoXx",
    "Hana the Hammer", "DaxLobby", "PRONico", "Tiger Sings", "InesBiscuit", "mango_star", "Rocky Koala",
    "prostar58", "acefox66", "Uli the Wombat", "Koala Zaps", "Feisty Spindle", "parrot_max", "Ozzy10",
    "ANTSol", "Noodle Bakes", "STARNico", "Mango Counts", "Uli the Badger", "jollysky9", "Zane the Jigsaw",
    "luckyace5", "noobelk80", "Oona67", "dogred66", "willow_max", "Ivo", "SolIgloo", "GusCactus", "Oona58",
    "Nifty Willow", "Tobi68", "goblin_cat",
};

// TobiAnchor stands twice among the inner entries, for 2 chances in 52. Row 18 of the leaderboard
// treats both as the same handle as row 8's, because the text is compared and not the index.
constexpr std::string_view list8[] = {
    "Puffin Hops", "xXBakerXx", "Vortex Shines", "The Glossy Doorman98", "xXCometXx", "YAKPia", "catcat77",
    "Frosty Wizard", "Kiwi Counts", "SukiMango", "quirkyblue3", "NellDonut", "The Frosty Pretzel24",
    "redemu23", "Bold Bellhop", "silverzero7", "TobiAnchor", "VelvetTycoon", "CrispyTiger", "REDGus",
    "penthouse_pro", "bison_star", "Bram the Pickle", "Vortex279", "PiaIgloo", "aceant21",
    "Yara Penthouse Sings", "ELKRemy", "elkstar84", "Minty Bramble", "InesElevator", "Pia the Walrus",
    "Tiny Dynamo", "BEESuki", "Hana72", "IcyNugget", "Wild Magnet", "TobiAnchor", "beemax42", "fuzzyblue3",
    "QuietSpindle", "niftyyak2", "Happy Lobster", "Cheeky Otter", "Raven281", "Walrus498", "ember_queen",
    "Zesty Yeti", "Pia the Igloo", "fjord_moon", "Zane the Thimble", "Gus38", "zestyace4",
};

// The last list the leaderboard's second round reaches: row 19 draws from list 19 - 10 = 9.
constexpr std::string_view list9[] = {
    "tinyowl4", "Ozzy the Pancake", "MellowPretzel", "Peppy Otter", "xXWombatXx", "Tobi the Comet",
    "Swift Turnip", "catnoob88", "Nell the Waffle", "Bouncy Jigsaw", "Wizard Dreams", "Plucky Cobra",
    "MilaRaven", "OzzyWalrus", "SUNOona", "Nico the Pixel", "Pelican Wins", "BOSSRex", "Waffle Zaps",
    "UpbeatBaker", "happyowl4", "SKYZane", "Xia77", "vividfox4", "Juno78", "WrenMarmot", "SEAInes", "Dax97",
    "Bouncy Umbra", "dustyowl5", "Yara the Magnet", "wizard_pro", "xXPretzelXx", "Vera the Gecko",
    "Badger Wins", "vortex_boss", "FOXRex", "polarbee8", "xXLadderXx", "Yuki82", "Lola55", "Meadow477",
    "xXTycoonXx", "Rudi the Valet", "BoMeadow", "PiaKoala", "Eli the Comet", "Zesty Lantern", "xXGoblinXx",
    "Sol44", "puffin_moon", "blueking84", "KaiKiwi",
};

// The tenth list is the first again, so its handles come up twice as often.
constexpr std::array<std::span<const std::string_view>, userNameLists + 1> lists{
    std::span<const std::string_view>{}, list1, list2, list3, list4, list5, list6, list7, list8, list9, list1,
};

}  // namespace
// clang-format on

std::span<const std::string_view> userNameList(int list) {
  // Slot 0 of the table is an empty placeholder, so list numbers 1..10 index it without an offset.
  // The test comes first because operator[] checks no bounds; 0 and 11 both give an empty span.
  if (list < 1 || list > userNameLists) return {};
  return lists[list];
}

std::string scr_getUserName(int list) {
  const std::span<const std::string_view> names = userNameList(list);
  // Must come before the draw: on an empty span size() - 1 would wrap round to the largest size_t.
  if (names.empty()) return "";
  rt::Random& rng = *rt::world().platform().random;
  // The upper bound is the last index, so 53 handles draw 0..52. The view is copied into a string
  // the caller owns.
  return std::string(names[rng.roundedRandom(0, static_cast<double>(names.size() - 1))]);
}

// Draws of 4, 0, 7, 1 and 2 give "Guest40712", and the result is 10 characters long whatever is
// drawn. Rounding makes 0 and 9 come up 1 time in 18 per digit and 1..8 1 time in 9. Nothing
// remembers earlier guests, so a name can repeat.
std::string guestName() {
  rt::Random& rng = *rt::world().platform().random;
  std::string name = "Guest";
  for (int digit = 0; digit < 5; ++digit) name += static_cast<char>('0' + rng.roundedRandom(0, 9));
  return name;
}

std::string drawOpponentName() {
  // Rounding on 0..13 gives the two ends 1 chance in 26 and the twelve values between them 2 each.
  // So k = 1 has 1 chance, k = 2..10 have 18 together, and k = 11..14 have 2 + 2 + 2 + 1 = 7,
  // which become guests. The handles of list 1 are reached through k = 1 and k = 10, 3 chances in
  // 26.
  const int k = rt::world().platform().random->roundedRandom(0, 13) + 1;
  return k <= userNameLists ? scr_getUserName(k) : guestName();
}
