#pragma once
// The main frame's tables: command ids, the view table (which editor a command opens), the
// editor tree table (tree nodes and the Edit menu), the main menu with its shortcuts, and
// what the service level removes. Toolkit-neutral so that they can be checked without a
// display.

#include <string>
#include <vector>

#include "core/CommandIds.h"
#include "core/Settings.h"

namespace mq::app {

namespace Cmd {
inline constexpr int New = 57600, Open = 57601, Save = 57603, SaveAs = 57604, Print = 57607,
                     PrintPreview = 57609, PrintSetup = 57606, ExportPdf = 32780, Backups = 32781,
                     RecentFile1 = 57616, Exit = 57665;
inline constexpr int Undo = 32782, Redo = 32783;
inline constexpr int ModelInformation = 32771;
inline constexpr int CommunicationPort = 32772, ReadFromRadio = 32773, WriteToRadio = 32774,
                     Adjustment = 32697, BaseBand = 32696, FactoryMode = 32698,
                     WriteTuneData = 32699, MemoryUpdate = 32776;
inline constexpr int Language = 32777;
inline constexpr int TreeBar = 32778, InvalidView = 32906, ChangeLogView = 32905, TabView = 32700,
                     Toolbar = 59392, StatusBar = 59393;
inline constexpr int Cascade = 57650, Tile = 57651, ArrangeIcons = 57649, CloseAll = 32779,
                     CloseOthers = 32904;
inline constexpr int HelpTopics = 57667, About = 57664;

// The editors' commands.
using namespace CommandId;
}  // namespace Cmd

// Top-level menus; the caption of the menu at position p is text p + 32790.
inline constexpr int kMenuCaptionBase = 32790;

struct ViewRow {
    int commandId;
    const char* className;  // the view each command opens, named for the reader
};
// The editors, by command id (at most one window each); the view registry holds the pages
// of those that exist so far, and what the frame needs to know about each.
const std::vector<ViewRow>& viewTable();
const ViewRow* findView(int commandId);
// Group nodes open the editor of their first member.
int editorCommandOf(int commandId);

struct TreeRow {
    int treeId;  // 0: no tree node
    int treeLevel;
    int menuId;     // Edit menu entry; 0 with level 0: nothing
    int menuLevel;  // 0 item, -1 separator, > 0 sub-menu collecting the following rows
};
// The editor tree table for a service level (the memory watch only at the full level).
std::vector<TreeRow> treeTable(ServiceLevel level);

// The Edit menu built from the tree table's menu columns.
struct EditMenuEntry {
    enum class Kind { Item, Separator, SubMenu } kind = Kind::Item;
    int id = 0;
    std::vector<EditMenuEntry> children;  // SubMenu
};
std::vector<EditMenuEntry> editMenu(const std::vector<TreeRow>& rows);

struct MenuEntry {
    int id = 0;            // 0: separator
    const char* caption;   // built-in caption, replaced by text id when the language has it
    const char* shortcut;  // key sequence or empty
};
struct Menu {
    const char* caption;             // built-in caption; text position + 32790 replaces it
    std::vector<MenuEntry> entries;  // the Edit menu's entries come from editMenu()
    bool isEdit = false;
};
// The main menu for a service level, the commands the level does not allow removed.
std::vector<Menu> mainMenu(ServiceLevel level);

}  // namespace mq::app
