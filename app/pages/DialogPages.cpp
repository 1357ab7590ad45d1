/*
 * Builds the forms of the Language, Model Information and Communication Port dialogs and turns
 * their selections into results. Each constructor adds controls and a layout; initialUpdate, run
 * when the dialog opens, relabels them from the current language and fills the lists from the
 * language, the model catalogue and the radio identity, after which the accessors read the choice
 * back. ModelInfoPage keeps the type of the selected model in type_, so picking another model
 * refills the range list only when the type really changes.
 */
#include "app/pages/DialogPages.h"

#include "core/ModelCatalogue.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "ui/form/Relabel.h"

namespace mq::app {

using ui::ControlKind;
namespace L = ui::layout;

LanguagePage::LanguagePage() : FormPage("CDlgLanguage") {
    form().add(kLabel, ControlKind::Label, "Language");
    form().add(kList, ControlKind::ComboBox);
    form().setLayout(L::column({L::row(kLabel, kList)}));
}

void LanguagePage::initialUpdate() {
    ui::relabel(form(), kDialogId);
    std::vector<ListItem> items;
    int i = 0;
    // Codes are the positions 0, 1, 2 and so on in the language list, so a code equals the
    // language index kept in the settings.
    for (const auto& name : language().listNames(TextId::LanguageList))
        items.push_back({i++, name});
    form().setItems(kList, std::move(items));
    form().selectCode(kList, settings().languageIndex());
}

int LanguagePage::chosenIndex() const {
    int code = form()[kList].selectedCode();
    // A negative code means no selection; both that and re-choosing the current language give -1,
    // so the caller switches only on a real change.
    if (code < 0 || code == settings().languageIndex())
        return -1;
    return code;
}

ModelInfoPage::ModelInfoPage() : FormPage("CDlgModelInfo") {
    auto& f = form();
    f.add(kModelLabel, ControlKind::Label, "Model Name");
    f.add(kModelList, ControlKind::ComboBox);
    f.add(kRangeLabel, ControlKind::Label, "Frequency Range[MHz]");
    f.add(kRangeList, ControlKind::ComboBox);
    f.add(kSignallingLabel, ControlKind::Label, "Signaling Type");
    f.add(kSignallingList, ControlKind::ComboBox);
    f.setLayout(L::column({L::row(kModelLabel, kModelList), L::row(kRangeLabel, kRangeList),
                           L::row(kSignallingLabel, kSignallingList)}));
    f.on(kModelList, ui::FormEvent::SelectionChanged, [this] { modelChosen(); });
}

void ModelInfoPage::initialUpdate() {
    auto& f = form();
    ui::relabel(f, kDialogId);  // also fills the signalling list (list 1076)
    const auto& id = identity();
    type_ = id.radioType;
    std::vector<ListItem> models;
    int n = 0;
    // Models of all types go into one list with consecutive codes; the selection is matched by
    // name, and if a name appears twice the last match wins.
    for (const auto& type : catalogue().radioTypes())
        for (const auto& name : catalogue().modelsOfType(type))
            models.push_back({n++, name});
    f.setItems(kModelList, std::move(models));
    for (size_t i = 0; i < f[kModelList].items.size(); ++i)
        if (f[kModelList].items[i].label == id.modelName)
            f.setSelection(kModelList, static_cast<int>(i));
    // The ranges of the identity's type are listed and the one whose text matches the identity's
    // range text is selected.
    fillRanges(type_);
    for (size_t i = 0; i < f[kRangeList].items.size(); ++i)
        if (f[kRangeList].items[i].label == id.rangeText)
            f.setSelection(kRangeList, static_cast<int>(i));
    f.selectCode(kSignallingList, id.signalCode);
    // The signalling list is enabled only while the language's number for its control id is 0.
    f.setEnabled(kSignallingList, language().number(kSignallingList) == 0);
}

void ModelInfoPage::fillRanges(const std::string& type) {
    // The catalogue's range table describes one type at a time; look at another type's
    // ranges without disturbing the current one.
    auto saved = catalogue().ranges();
    std::string current = identity().radioType;
    // For another type its ranges are loaded and read, then the identity's type is loaded again so
    // the catalogue is left describing the current type.
    if (type != current)
        catalogue().loadRanges(type);
    std::vector<ListItem> items;
    for (const auto& r : catalogue().ranges())
        items.push_back({r.attribute, formatRange(r.lower, r.upper)});
    if (type != current)
        catalogue().loadRanges(current);
    form().setItems(kRangeList, std::move(items));
}

void ModelInfoPage::modelChosen() {
    const auto& c = form()[kModelList];
    if (c.selection < 0)
        return;
    auto type = catalogue().typeOfModel(c.items[static_cast<size_t>(c.selection)].label);
    // An unknown model (empty type) or a model of the same type keeps the range list and its
    // selection.
    if (type.empty() || type == type_)
        return;
    type_ = type;
    fillRanges(type_);
    // The old selection belonged to another type's list, so the first range is chosen.
    form().setSelection(kRangeList, 0);
    // The signalling list follows the per-type switch of the chosen type.
    Language lang = language();
    // The radio type is set on a local copy, not on language() itself.
    lang.setRadioType(type_);
    form().setEnabled(kSignallingList, lang.number(kSignallingList) == 0);
}

RadioIdentity ModelInfoPage::chosen() const {
    // Starting from the current identity keeps fields the dialog does not show; a list without a
    // selection leaves its field unchanged.
    RadioIdentity r = identity();
    const auto& f = form();
    r.radioType = type_;
    if (f[kModelList].selection >= 0)
        r.modelName = f[kModelList].items[static_cast<size_t>(f[kModelList].selection)].label;
    if (f[kRangeList].selection >= 0)
        r.rangeText = f[kRangeList].items[static_cast<size_t>(f[kRangeList].selection)].label;
    if (f[kSignallingList].selectedCode() >= 0)
        r.signalCode = f[kSignallingList].selectedCode();
    return r;
}

ModelInfoPage::Change ModelInfoPage::compare(const RadioIdentity& current) const {
    auto c = chosen();
    if (c.radioType == current.radioType && c.rangeText == current.rangeText &&
        c.signalCode == current.signalCode)
        return c.modelName == current.modelName ? Change::None : Change::ModelNameOnly;
    return Change::Other;
}

}  // namespace mq::app

namespace mq::app {

PortPage::PortPage(int rememberedPort, std::function<std::string(int)> devicePath,
                   std::function<bool(int)> available)
    : FormPage("CDlgPort"),
      remembered_(rememberedPort),
      devicePath_(std::move(devicePath)),
      available_(std::move(available)) {
    // Buttons run column by column: column c, row r is COM(c*4+r+1) with id kFirstButton+n-1, so
    // c=1, r=2 gives COM7 with id 1507. All share radio group 1, so one is checked at a time.
    std::vector<ui::LayoutItem> cols;
    for (int c = 0; c < 4; ++c) {
        std::vector<ui::LayoutItem> col;
        for (int r = 0; r < 4; ++r) {
            int n = c * 4 + r + 1;
            int id = kFirstButton + n - 1;
            form().add(id, ControlKind::RadioButton, "COM" + std::to_string(n));
            form().setRadioGroup(id, 1);
            col.push_back(L::control(id));
        }
        cols.push_back(L::column(std::move(col)));
    }
    form().add(kFindRadio, ControlKind::PushButton, "&Find Radio");
    form().setLayout(L::column({L::columns(std::move(cols)), L::control(kFindRadio)}));
    // Find Radio stays disabled until setFindRadio supplies a search.
    form().setEnabled(kFindRadio, false);
}

void PortPage::setFindRadio(std::function<int()> find) {
    find_ = std::move(find);
    form().setEnabled(kFindRadio, static_cast<bool>(find_));
    form().on(kFindRadio, ui::FormEvent::Clicked, [this] {
        // The result checks only the button of the port found and unchecks all others; 0 or a
        // number outside 1..16 leaves none checked.
        const int port = find_ ? find_() : 0;
        for (int n = 1; n <= 16; ++n)
            form().setChecked(kFirstButton + n - 1, n == port);
    });
}

void PortPage::initialUpdate() {
    ui::relabel(form(), kDialogId);
    if (auto find = language().message(MessageId::FindRadio); !find.empty())
        form().setCaption(kFindRadio, find);
    for (int n = 1; n <= 16; ++n) {
        int id = kFirstButton + n - 1;
        // Without a devicePath function the caption is just COMn; without an available function
        // every port counts as available.
        auto path = devicePath_ ? devicePath_(n) : std::string{};
        const bool available = !available_ || available_(n);
        // Example: port 3 with path /dev/ttyS2 gives "COM3  /dev/ttyS2", then a reason in
        // parentheses when the port is unavailable and setReasons gave one.
        std::string caption = "COM" + std::to_string(n) + (path.empty() ? "" : "  " + path);
        if (!available && reason_)
            if (auto why = reason_(n); !why.empty())
                caption += " (" + why + ")";
        form().setCaption(id, caption);
        form().setEnabled(id, available);
        // The remembered port is checked only if its button is enabled; a remembered 0 checks
        // none.
        form().setChecked(id, n == remembered_ && form()[id].enabled);
    }
}

int PortPage::chosenPort() const {
    // Returns the first checked button's number, scanning COM1 to COM16.
    for (int n = 1; n <= 16; ++n)
        if (form()[kFirstButton + n - 1].checked)
            return n;
    return 0;
}

}  // namespace mq::app
