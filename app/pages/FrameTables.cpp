/*
 * Holds the main frame's tables as plain data, so they can be built and checked without a toolkit.
 * A static view table maps editor command ids to view class names, and findView searches it.
 * editorCommandOf sends the two group nodes to their first member's editor. treeTable builds the
 * editor tree rows for a service level, and editMenu folds the menu columns of those same rows
 * into the Edit menu, which keeps the tree and the menu in step. mainMenu builds the fixed menu
 * bar and strips the Program commands that a lower service level does not allow.
 */
#include "app/pages/FrameTables.h"

#include <algorithm>

namespace mq::app {

const std::vector<ViewRow>& viewTable() {
    using namespace CommandId;
    // Built once on the first call and kept for the whole run, so the pointers findView returns
    // stay valid.
    static const std::vector<ViewRow> table = {
        {RadioInformation, "CViewRadio"},
        {Keys, "CViewBtnKey"},
        {Miscellaneous, "CViewMis"},
        {Volume, "CViewVolume"},
        {Microphone, "CViewMicphone"},
        {Vox, "CViewVox"},
        {Mode, "CViewMode"},
        {Channel, "CViewChannel"},
        {Personality, "CViewPersonality"},
        {DtmfSystem, "CViewDTMFSystem"},
        {ScanList, "CViewScan"},
        {Emergency, "CViewEmergency"},
        {Embedded, "CViewEmbedded"},
        {TestFrequencies, "CViewTestFreq"},
        {MemoryWatch, "CDataWatchView"},
        {ChannelList, "CViewChannelList"},
    };
    return table;
}

const ViewRow* findView(int commandId) {
    const auto& t = viewTable();
    // Linear search in table order; the first row with the id wins, and an id without an editor,
    // such as a group node, gives nullptr.
    auto it = std::find_if(t.begin(), t.end(),
                           [&](const ViewRow& r) { return r.commandId == commandId; });
    return it == t.end() ? nullptr : &*it;
}

// Only the two group ids are rewritten, for example ChannelGroup to Channel; every other id, known
// or not, comes back unchanged.
int editorCommandOf(int commandId) {
    if (commandId == Cmd::ChannelGroup)
        return Cmd::Channel;
    if (commandId == Cmd::PersonalityGroup)
        return Cmd::Personality;
    return commandId;
}

std::vector<TreeRow> treeTable(ServiceLevel level) {
    using namespace CommandId;
    // A separator has no tree node and no menu entry; in editMenu it either closes an open
    // sub-menu or becomes a top-level separator.
    constexpr TreeRow separator{0, 0, 0, -1};
    std::vector<TreeRow> rows = {
        {RadioInformation, 0, RadioInformation, 0},
        separator,
        {RadioSettingsGroup, 0, RadioSettingsGroup, 1},
        {Keys, 1, Keys, 0},
        {Miscellaneous, 1, Miscellaneous, 0},
        {Volume, 1, Volume, 0},
        {Microphone, 1, Microphone, 0},
        {Vox, 1, Vox, 0},
        {Mode, 1, Mode, 0},
        separator,
        {ChannelGroup, 0, ChannelGroup, 0},
        {Channel, 1, 0, 0},
        {PersonalityGroup, 0, PersonalityGroup, 0},
        {Personality, 1, 0, 0},
        separator,
        {DtmfSystem, 0, DtmfSystem, 0},
        // Without this row the emergency editor could not be opened at all.
        {Emergency, 0, Emergency, 0},
        {ScanList, 0, ScanList, 0},
        separator,
        {Embedded, 0, Embedded, 0},
        separator,
        {TestFrequencies, 0, TestFrequencies, 0},
        separator,
        {MemoryWatch, 0, MemoryWatch, 0},
    };
    // The memory watch, its tree node and its Edit menu entry exist at the full level only.
    if (level != ServiceLevel::Full)
        rows.resize(rows.size() - 2);
    // The full level returns 24 rows; any other level drops the last two, the final separator and
    // MemoryWatch, and ends at TestFrequencies with 22, which relies on those two rows staying
    // last.
    return rows;
}

std::vector<EditMenuEntry> editMenu(const std::vector<TreeRow>& rows) {
    std::vector<EditMenuEntry> top;
    EditMenuEntry* sub = nullptr;
    for (const auto& r : rows) {
        auto& into = sub ? sub->children : top;
        // A separator that closes a sub-menu is consumed and adds nothing. With this table,
        // RadioSettingsGroup opens a sub-menu, Keys through Mode become its six children, and the
        // next separator only closes it.
        if (r.menuLevel == -1) {
            if (sub)
                sub = nullptr;  // the separator closes the sub-menu
            else
                top.push_back({EditMenuEntry::Kind::Separator, 0, {}});
        } else if (r.menuLevel > 0) {
            // The sub-menu is a top-level entry carrying the row's menuId; rows go into its
            // children until the next separator.
            top.push_back({EditMenuEntry::Kind::SubMenu, r.menuId, {}});
            sub = &top.back();
        } else if (r.menuId != 0) {
            into.push_back({EditMenuEntry::Kind::Item, r.menuId, {}});
        }
    }
    return top;
}

std::vector<Menu> mainMenu(ServiceLevel level) {
    std::vector<Menu> menus = {
        {"&File",
         {{Cmd::New, "&New", "Ctrl+N"},
          {Cmd::Open, "&Open...", "Ctrl+O"},
          {Cmd::Save, "&Save", "Ctrl+S"},
          {Cmd::SaveAs, "Save &As...", ""},
          {0, "", ""},
          {Cmd::Print, "&Print...", "Ctrl+P"},
          {Cmd::PrintPreview, "Print Pre&view", ""},
          {Cmd::PrintSetup, "P&rint Setup...", ""},
          {Cmd::ExportPdf, "Export to P&DF...", ""},
          {0, "", ""},
          {Cmd::Backups, "&Backups...", ""},
          {0, "", ""},
          {Cmd::RecentFile1, "Recent File", ""},
          {0, "", ""},
          {Cmd::Exit, "E&xit", ""}}},
        {"&Model", {{Cmd::ModelInformation, "&Model Information", ""}}},
        {"&Edit", {{Cmd::Undo, "&Undo", "Ctrl+Z"}, {Cmd::Redo, "&Redo", "Ctrl+Y"}}, true},
        {"&Program",
         {{Cmd::CommunicationPort, "&Communication Port", ""},
          {0, "", ""},
          {Cmd::ReadFromRadio, "&Read from Radio", "Ctrl+R"},
          {Cmd::WriteToRadio, "&Write to Radio", "Ctrl+W"},
          {0, "", ""},
          {Cmd::Adjustment, "Adjustment", ""},
          {Cmd::BaseBand, "Base Band", ""},
          {0, "", ""},
          {Cmd::FactoryMode, "Factory Mode", ""},
          {0, "", ""},
          {Cmd::WriteTuneData, "Write Tune Data", ""},
          {0, "", ""},
          {Cmd::MemoryUpdate, "&Memory Update", ""}}},
        {"&Language", {{Cmd::Language, "&Language", ""}}},
        {"&View",
         {{Cmd::Toolbar, "&Toolbar", ""},
          {Cmd::StatusBar, "&Status Bar", ""},
          {Cmd::TreeBar, "T&ree Bar", ""},
          {Cmd::InvalidView, "Invalid View", ""},
          {Cmd::ChangeLogView, "Change Log", ""},
          {Cmd::TabView, "Tab &View", ""}}},
        {"&Window",
         {{Cmd::Cascade, "&Cascade", ""},
          {Cmd::Tile, "&Tile", ""},
          {Cmd::ArrangeIcons, "&Arrange Icons", ""},
          {Cmd::CloseAll, "Close All &Windows", ""},
          {Cmd::CloseOthers, "Close All, &But This", ""}}},
        {"&Help", {{Cmd::HelpTopics, "&Help Topics", ""}, {Cmd::About, "&About...", ""}}},
    };
    // Removes the first entry with the id, together with a separator (id 0) directly before it, so
    // no separator is left dangling; an absent id changes nothing.
    auto removeWithSeparatorBefore = [](std::vector<MenuEntry>& e, int id) {
        for (size_t i = 0; i < e.size(); ++i) {
            if (e[i].id != id)
                continue;
            size_t from = (i > 0 && e[i - 1].id == 0) ? i - 1 : i;
            e.erase(e.begin() + static_cast<long>(from), e.begin() + static_cast<long>(i) + 1);
            return;
        }
    };
    // Index 3 is the Program menu in the list above; reordering the menus would point this at
    // another menu.
    auto& program = menus[3].entries;
    if (level != ServiceLevel::Full)
        removeWithSeparatorBefore(program, Cmd::MemoryUpdate);
    // For Normal the Program menu shrinks from 13 entries to 6. Memory Update, Write Tune Data and
    // Factory Mode each go with the separator before them, which leaves Communication Port,
    // separator, Read, Write, separator, Adjustment, Base Band. Base Band is then erased alone,
    // because Adjustment precedes it, not a separator.
    if (level == ServiceLevel::Normal) {
        removeWithSeparatorBefore(program, Cmd::WriteTuneData);
        removeWithSeparatorBefore(program, Cmd::FactoryMode);
        std::erase_if(program, [](const MenuEntry& e) { return e.id == Cmd::BaseBand; });
    }
    return menus;
}

}  // namespace mq::app
