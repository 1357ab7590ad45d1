#include "ui/form/FormPage.h"

namespace mq::ui {

ViewRegistry& ViewRegistry::instance() {
    static ViewRegistry registry;
    return registry;
}

void ViewRegistry::add(int commandId, std::string className, PageFactory factory) {
    entries_[commandId] = Entry{commandId, std::move(className), std::move(factory)};
}

const ViewRegistry::Entry* ViewRegistry::find(int commandId) const {
    auto it = entries_.find(commandId);
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace mq::ui
