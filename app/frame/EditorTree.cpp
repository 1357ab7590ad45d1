/*
 * Builds and keeps up the editor tree. rebuild lays out the tree table of the current service
 * level under a root node, and refreshCounters adds or removes element nodes under each numbered
 * editor's group node to match its list's count. Every node stores a command id and an element
 * number in item data roles, which the lookup helpers search and activation emits. Double-clicking
 * or activating a node emits activated only when its editor is registered; otherwise the node
 * opens or closes. The free functions build captions from the language texts.
 */
#include "app/frame/EditorTree.h"

#include <QStyle>
#include <QTreeWidget>
#include <functional>

#include "app/frame/StandardIcons.h"
#include "app/pages/FrameTables.h"
#include "core/Settings.h"
#include "ui/form/FormPage.h"
#include "ui/form/Navigation.h"
#include "ui/qt/FormWidget.h"

namespace mq::app {

using ui::qs;
using ui::us;

namespace {
constexpr int kNodeIdRole = Qt::UserRole;
constexpr int kNodeNumberRole = Qt::UserRole + 1;
}  // namespace

QString captionText(int id, const char* fallback) {
    auto text = language().text(id);
    // Leading backslashes are dropped; text that is empty, or made only of backslashes, gives the
    // fallback.
    size_t start = text.find_first_not_of('\\');
    text = start == std::string::npos ? std::string{} : text.substr(start);
    return text.empty() ? QString::fromUtf8(fallback) : qs(text);
}

QString elementCaption(int commandId, int number) {
    return qs(ui::numberedCaption(us(captionText(commandId)), number));
}

EditorTree::EditorTree(QTreeWidget* tree) : QObject(tree), tree_(tree) {
    // A double click opens a node's editor (a group of an editor opens it at its first
    // element) and leaves the group as it is; a group without an editor opens or closes.
    tree_->setExpandsOnDoubleClick(false);
    auto activate = [this](QTreeWidgetItem* item) {
        // A node is opened through the editor command its id maps to; a node whose editor is not
        // registered, and which has children, only toggles its expansion.
        int id = nodeId(item);
        if (id && ui::ViewRegistry::instance().find(editorCommandOf(id)))
            emit activated(id, nodeNumber(item));
        else if (item && item->childCount() > 0)
            item->setExpanded(!item->isExpanded());
    };
    connect(tree_, &QTreeWidget::itemDoubleClicked, this, activate);
    connect(tree_, &QTreeWidget::itemActivated, this, activate);
    // F1 on the tree opens the help topic of the selected node (see the context help).
    connect(tree_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { tree_->setProperty("helpTopic", nodeId(item)); });
}

int EditorTree::nodeId(const QTreeWidgetItem* node) {
    return node ? node->data(0, kNodeIdRole).toInt() : 0;
}

int EditorTree::nodeNumber(const QTreeWidgetItem* node) {
    return node ? node->data(0, kNodeNumberRole).toInt() : 0;
}

QTreeWidgetItem* EditorTree::addNode(QTreeWidgetItem* parent, const QString& caption, int id,
                                     int number) {
    auto* node = new QTreeWidgetItem(parent, {caption});
    node->setData(0, kNodeIdRole, id);
    node->setData(0, kNodeNumberRole, number);
    // Only these three group ids get a folder icon; every other node gets a file icon.
    bool group = id == CommandId::RadioSettingsGroup || id == CommandId::ChannelGroup ||
                 id == CommandId::PersonalityGroup;
    node->setIcon(0, sharedStandardIcon(group ? QStyle::SP_DirIcon : QStyle::SP_FileIcon));
    return node;
}

void EditorTree::rebuild() {
    built_ = true;
    tree_->clear();
    auto* root = new QTreeWidgetItem(tree_, {qs(identity().modelName)});
    // The root's id is 0, so activating it only toggles it.
    root->setData(0, kNodeIdRole, 0);
    root->setIcon(0, sharedStandardIcon(QStyle::SP_ComputerIcon));
    // parents[level] is the parent of the rows at that level. Going one level deeper pushes the
    // previous node; resize trims the stack on the way back up. For example, A at level 0, B at 1
    // and C at 0 puts B under A and C under the root.
    std::vector<QTreeWidgetItem*> parents = {root};  // parents[level]
    QTreeWidgetItem* previous = nullptr;
    const auto& registry = ui::ViewRegistry::instance();
    for (const auto& r : treeTable(settings().serviceLevel())) {
        // Rows with tree id 0 get no node.
        if (r.treeId == 0)
            continue;
        // Negative levels are treated as 0.
        int level = std::max(0, r.treeLevel);
        if (level > 0 && previous && static_cast<int>(parents.size()) <= level)
            parents.push_back(previous);
        parents.resize(static_cast<size_t>(level) + 1);
        // The node of a numbered editor in the table is its first element.
        const auto* entry = registry.find(r.treeId);
        // A numbered editor's table node stands for element 1.
        int number = entry && entry->numbered ? 1 : 0;
        previous = addNode(parents.back(), captionText(r.treeId), r.treeId, number);
    }
    // Only the root is open at first; a group opens when one of its nodes is chosen.
    root->setExpanded(true);
}

void EditorTree::refreshCounters() {
    for (const auto& [id, entry] : ui::ViewRegistry::instance().entries()) {
        // Only lists with a count function and a group node get element nodes.
        if (!entry.numbered || !entry.numbered->count || !entry.numbered->groupId)
            continue;  // a list without element nodes
        auto* group = findNode(entry.numbered->groupId);
        if (!group)
            continue;
        const size_t count = entry.numbered->count();
        // Nodes with the id are counted across the whole tree, including the table node. With 1
        // existing node and a count of 3, nodes 2 and 3 are appended under the group.
        auto nodes = nodesWithId(id);
        while (nodes.size() < count) {
            int number = static_cast<int>(nodes.size()) + 1;
            nodes.push_back(addNode(group, elementCaption(id, number), id, number));
        }
        while (nodes.size() > count) {
            // Deleting an item removes it from its parent, so runs shrink from the end.
            delete nodes.back();
            nodes.pop_back();
        }
    }
}

void EditorTree::setRootCaption(const QString& caption) {
    if (tree_->topLevelItemCount() > 0)
        tree_->topLevelItem(0)->setText(0, caption);
}

void EditorTree::selectFirst() {
    if (tree_->topLevelItemCount() > 0 && tree_->topLevelItem(0)->childCount() > 0)
        tree_->setCurrentItem(tree_->topLevelItem(0)->child(0));
}

std::vector<QTreeWidgetItem*> EditorTree::nodesWithId(int id) const {
    std::vector<QTreeWidgetItem*> out;
    // Depth-first, parent before children, so the front of the result is the first node in tree
    // order.
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
        if (nodeId(item) == id)
            out.push_back(item);
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i));
    };
    for (int i = 0; i < tree_->topLevelItemCount(); ++i)
        walk(tree_->topLevelItem(i));
    return out;
}

QTreeWidgetItem* EditorTree::findNode(int id) const {
    auto nodes = nodesWithId(id);
    return nodes.empty() ? nullptr : nodes.front();
}

void EditorTree::selectNode(int commandId) {
    if (auto* node = findNode(commandId))
        select(node);
}

void EditorTree::selectElement(int commandId, int number) {
    // Every matching node is selected in turn, so the last one ends up current.
    for (auto* node : nodesWithId(commandId))
        if (nodeNumber(node) == number)
            select(node);
}

void EditorTree::select(QTreeWidgetItem* node) {
    tree_->setCurrentItem(node);
    tree_->scrollToItem(node);  // opens the groups above it
}

}  // namespace mq::app
