#pragma once
// The toolkit-neutral form model: the controls of a dialog, page or view, keyed by their
// numeric id, with their state and events, and a declarative layout. Page logic reads and
// writes the model and handles its events; a toolkit binding (ui/qt) shows it as widgets and
// keeps both in step. Tests drive the model directly, without a display.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Language.h"
#include "ui/form/NumericEdit.h"

namespace mq::ui {

enum class ControlKind {
    Label,     // static text
    Edit,      // single- or multi-line text
    ComboBox,  // drop-down list; items carry codes; optionally typed into
    ListBox,   // list of items with codes
    CheckBox,
    RadioButton,
    PushButton,
    GroupBox,  // frame with a caption around a part of the layout
    Spin,      // up/down buttons beside a buddy control
    Tabs,      // tabbed sheet: one page per item
    Grid,      // table of text cells
    Picture,   // a picture from a file, at its own size
    Slider,    // a horizontal bar whose position is a value from minimum to maximum
};

enum class FormEvent {
    FocusIn,
    FocusOut,
    SelectionChanged,
    Clicked,
    Spin,          // spinDelta tells the direction
    EditFinished,  // Enter pressed or the text committed
    CellEdited,    // a grid cell changed: cellRow and cellColumn tell which
    CellClicked,   // a grid cell was clicked or became current: cellRow and cellColumn
    Scrolled,      // a slider's value moved (EditFinished follows when the user lets go)
};

// What a grid cell is and how it is edited in place.
enum class CellKind {
    Text,       // free text
    Fixed,      // a row heading: shown like the header, never edited
    Frequency,  // MHz digits and the decimal point, at most 9 characters
    List,       // drop-down list of its column's items; the user may also type
    Disabled,   // grey, not edited
    ReadOnly,   // shown like text, not edited
    Marked,     // highlighted (a value that changed), not edited
};

struct Control {
    int id = 0;
    ControlKind kind = ControlKind::Label;
    std::string caption;          // labels, buttons, check boxes, group boxes
    std::string text;             // edits; the typed text of a typing drop-down list
    std::vector<ListItem> items;  // drop-down lists, list boxes, tab page captions
    int selection = -1;           // index into items, -1 none
    bool enabled = true;
    bool visible = true;
    bool checked = false;
    bool readOnly = false;  // edits that show but never take input
    bool multiLine = false;
    bool masked = false;                           // edits: a password, shown as dots
    bool typing = false;                           // a drop-down list that also accepts typed text
    std::string allowedChars;                      // edits: empty = any character
    int maxLength = 0;                             // edits: 0 = no limit
    bool onePoint = false;                         // edits: at most one '.' (decimal numbers)
    std::optional<NumericParams> numeric;          // numeric edit parameters (applied on focus out)
    int numericCode = 0;                           // the code of a numeric edit's current value
    int spinDelta = 0;                             // last spin: +1 up, -1 down
    int buddy = 0;                                 // spin: the control it steps
    std::vector<std::string> columns;              // grid headers
    std::vector<std::vector<std::string>> cells;   // grid rows
    int cellRow = -1, cellColumn = -1;             // grid: the cell of the last CellEdited
    std::vector<std::vector<CellKind>> cellKinds;  // grid: per row and column; missing = Text
    std::vector<std::vector<ListItem>> columnItems;  // grid: the entries of List cells
    std::vector<int> columnWidths;                   // grid: pixels; missing or 0 = default
    std::vector<std::string> columnTips;             // grid: header tool tips; missing = none
    int headerHeight = 0;                            // grid: pixels; 0 = default
    int currentRow = -1;                             // grid: the selected row, -1 none
    int currentColumn = -1;                          // grid: the focus cell's column, -1 any
    bool fitContents = false;         // grid: as large as its rows and columns, never scrolled
    bool fitWidth = false;            // grid: as wide as its columns, scrolled only up and down
    std::string picture;              // picture: the image file's path
    int value = 0;                    // slider: the position
    int minimum = 0, maximum = 0;     // slider: its range
    int lineStep = 1, pageStep = 10;  // slider: arrow and page steps

    CellKind cellKind(int row, int column) const;

    // The code of the selected item, or -1.
    int selectedCode() const;
    // Index of the item carrying a code, or -1.
    int indexOfCode(int code) const;
};

// A part of the layout. The binding lays a column's rows out as a two-column grid of labels
// and controls; a group box frames its children; columns sit side by side.
struct LayoutItem {
    enum class Kind { Column, Row, Control, Group, Columns, Tabs, Stretch } kind = Kind::Column;
    int labelId = 0;    // Row: the label (0 = none)
    int controlId = 0;  // Row, Control, Group (the group box), Tabs (the sheet)
    // Column, Group, Columns; Tabs: one Column per page; Row: controls in the same cell
    std::vector<LayoutItem> children;
};

namespace layout {
LayoutItem column(std::vector<LayoutItem> children);
LayoutItem row(int labelId, int controlId);
// A row whose control cell also holds other controls, beside it; a hidden one takes no
// room, so controls that take turns (an edit or a list in the same place) share the cell.
LayoutItem row(int labelId, int controlId, std::vector<int> alsoHere);
LayoutItem control(int controlId);
LayoutItem group(int groupId, std::vector<LayoutItem> children);
LayoutItem columns(std::vector<LayoutItem> children);
LayoutItem tabs(int sheetId, std::vector<LayoutItem> pages);
LayoutItem stretch();
}  // namespace layout

class Form {
public:
    using Observer = std::function<void(int id)>;
    using Handler = std::function<void(int id, FormEvent event)>;

    Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Adds a control (ids are unique; a repeated id replaces nothing and returns the first).
    Control& add(int id, ControlKind kind, std::string caption = {});
    bool has(int id) const { return controls_.count(id) != 0; }
    const Control* find(int id) const;
    // The control with this id; a missing id is a programming error caught by an assertion.
    const Control& operator[](int id) const;
    // Ids in the order the controls were added (the tab order).
    const std::vector<int>& order() const { return order_; }

    const std::string& title() const { return title_; }
    void setTitle(std::string title);

    LayoutItem& layout() { return layout_; }
    const LayoutItem& layout() const { return layout_; }
    void setLayout(LayoutItem root) { layout_ = std::move(root); }

    // State changes; each tells the observer (the binding) when something changed.
    void setCaption(int id, std::string caption);
    void setText(int id, std::string text);
    void setItems(int id, std::vector<ListItem> items);
    void setSelection(int id, int index);
    // Selects the item carrying a code; false (selection cleared) when none does.
    bool selectCode(int id, int code);
    void setChecked(int id, bool checked);
    void setEnabled(int id, bool enabled);
    void setVisible(int id, bool visible);
    void setReadOnly(int id, bool readOnly);
    void setNumeric(int id, std::optional<NumericParams> params);
    // Shows a numeric edit's value for a stored code.
    void setNumericCode(int id, int code);
    void setCells(int id, std::vector<std::vector<std::string>> cells);
    void setColumns(int id, std::vector<std::string> columns);
    // Grid: the kind of every cell (rows parallel to the cells), the entries of each
    // column's drop-down cells, and the selected row.
    void setCellKinds(int id, std::vector<std::vector<CellKind>> kinds);
    void setColumnItems(int id, std::vector<std::vector<ListItem>> items);
    void setCurrentRow(int id, int row);
    // The focus cell, scrolled into view.
    void setCurrentCell(int id, int row, int column);
    // Slider: the position, clamped to the range.
    void setValue(int id, int value);
    // Picture: the image file it shows (empty: none).
    void setPicture(int id, std::string path);
    // Direct access for settings that the binding reads once (kinds, limits, buddies).
    Control& configure(int id);

    // Events. Handlers for one id and event run in the order they were added; handlers for
    // any event run after them.
    void on(int id, FormEvent event, std::function<void()> handler);
    void onAny(Handler handler);
    // Called by the binding (or a test) when the user did something. Before the handlers run
    // the model applies the user's side of the event: a numeric edit losing the focus or
    // finishing reformats its value, a check box click toggles, a radio button click checks
    // it and unchecks the other radio buttons of its group (same group id, see setRadioGroup).
    void fire(int id, FormEvent event);
    // The user typed (edit) or picked (list): updates the model without echoing to the
    // binding, then fires the matching event for lists.
    void userSetText(int id, std::string text);
    void userSelect(int id, int index);
    void userSpin(int id, int delta);
    void userEditCell(int id, int row, int column, std::string text);
    void userClickCell(int id, int row, int column);
    // A slider moved (clamped to its range; fires Scrolled), and was let go (EditFinished).
    void userSlide(int id, int value);
    void userSlideEnd(int id);

    // Asks the binding to bring a control into view (its tab page raised) and give it the
    // focus; the binding is told through the observer with kFocusRequested.
    void requestFocus(int id);
    int focusRequest() const { return focusRequest_; }

    // Radio buttons with the same group number exclude each other.
    void setRadioGroup(int id, int group);

    void setObserver(Observer observer) { observer_ = std::move(observer); }

private:
    Control& mut(int id);
    void changed(int id);

    std::map<int, Control> controls_;
    std::vector<int> order_;
    std::map<int, int> radioGroups_;
    std::string title_;
    int focusRequest_ = 0;
    LayoutItem layout_;
    std::multimap<std::pair<int, FormEvent>, std::function<void()>> handlers_;
    std::vector<Handler> anyHandlers_;
    Observer observer_;
};

// The pseudo-ids the observer is told when the title changed and when a control asks for
// the focus.
inline constexpr int kTitleChanged = -1;
inline constexpr int kFocusRequested = -2;

}  // namespace mq::ui
