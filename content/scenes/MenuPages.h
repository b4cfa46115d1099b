#pragma once

namespace Velora {
class UIGame;
class UIMainMenu;
namespace Tidewatch {
class UILevelMap;
class UIPersistent;
} // namespace Tidewatch
} // namespace Velora

namespace Velora::Tidewatch::Content {

/// The pages that frame a level, drawn and touchable: the level label and coin counter, the main menu
/// with its tap-to-play label, side buttons and settings corner, the play HUD with its skip and undo
/// buttons and the tutorial hand, and the level map. Each page object is already a page with its own canvas.
namespace MenuPages {
void BuildPersistent(UIPersistent& page);
void BuildMainMenu(UIMainMenu& page);
void BuildGame(UIGame& page);
void BuildLevelMap(UILevelMap& page);
} // namespace MenuPages

} // namespace Velora::Tidewatch::Content
