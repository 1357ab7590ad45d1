#pragma once
// The forms of the Language and Model Information dialogs and their decisions, without
// windows: the desktop shows them in a dialog with OK and Cancel.

#include <functional>
#include <string>

#include "core/RadioIdentity.h"
#include "ui/form/FormPage.h"

namespace mq::app {

// Language (dialog 1037): one drop-down list of the language names.
class LanguagePage : public ui::FormPage {
public:
    static constexpr int kDialogId = 1037, kLabel = 1038, kList = 1039;
    LanguagePage();
    void initialUpdate() override;
    // The index to switch to after OK, or -1 when nothing changes (no selection, or the
    // current language selected).
    int chosenIndex() const;
    int helpTopic() const override { return 32777; }
};

// Model Information (dialog 1070): model name, frequency range and signalling type.
class ModelInfoPage : public ui::FormPage {
public:
    static constexpr int kDialogId = 1070, kModelList = 1071, kRangeList = 1072, kModelLabel = 1073,
                         kRangeLabel = 1074, kSignallingLabel = 1075, kSignallingList = 1076;
    ModelInfoPage();
    void initialUpdate() override;

    // The identity the dialog shows (type, model name, range text, signalling code).
    RadioIdentity chosen() const;
    enum class Change { None, ModelNameOnly, Other };
    Change compare(const RadioIdentity& current) const;
    int helpTopic() const override { return 32771; }

private:
    void modelChosen();
    void fillRanges(const std::string& type);
    std::string type_;
};

}  // namespace mq::app

namespace mq::app {

// Communication Port: sixteen radio buttons COM1-COM16 in four columns, each naming the
// device its number maps to; ports that cannot be opened are disabled.
class PortPage : public ui::FormPage {
public:
    static constexpr int kDialogId = 1040, kFirstButton = 1501, kFindRadio = 1520;
    // devicePath(n) and available(n) for n = 1..16; the remembered port (0: none) is
    // selected unless it is unavailable.
    PortPage(int rememberedPort, std::function<std::string(int)> devicePath,
             std::function<bool(int)> available);
    // Why a port is unavailable, shown beside it (empty: nothing to say).
    void setReasons(std::function<std::string(int)> reason) { reason_ = std::move(reason); }
    // The Find Radio button: tries every available port and selects the one that answered
    // (the search returns its number, 0 for none).
    void setFindRadio(std::function<int()> find);
    void initialUpdate() override;
    int helpTopic() const override { return 32773; }  // the help page on reading
    // The selected port, 0 when none.
    int chosenPort() const;

private:
    int remembered_;
    std::function<std::string(int)> devicePath_;
    std::function<bool(int)> available_;
    std::function<std::string(int)> reason_;
    std::function<int()> find_;
};

}  // namespace mq::app
