#pragma once
// The editor tree of the main frame's left bar: the rows of the tree table under a root
// node captioned with the model name, and one node per element of each numbered editor's
// list under its group node. Every node carries its command id and, in a numbered run, its
// element number; activating a node opens that editor at that element.

#include <QObject>
#include <QString>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace mq::app {

class EditorTree : public QObject {
    Q_OBJECT
public:
    explicit EditorTree(QTreeWidget* tree);

    QTreeWidget* widget() const { return tree_; }

    // Deletes every node and builds the tree from the tree table of the service level.
    void rebuild();
    // Whether the tree was built at all yet.
    bool built() const { return built_; }
    // One node per element for each numbered editor: nodes are appended under the group
    // node or deleted from the end of the run until their count is the list's.
    void refreshCounters();
    void setRootCaption(const QString& caption);
    // Selects the first node below the root.
    void selectFirst();

    // The nodes carrying a command id, in tree order; the first of them, or null.
    std::vector<QTreeWidgetItem*> nodesWithId(int id) const;
    QTreeWidgetItem* findNode(int id) const;
    // Selects the first node carrying a command id, when there is one.
    void selectNode(int commandId);
    // Selects the node of element `number` of a numbered editor, when there is one.
    void selectElement(int commandId, int number);

    // The command id and the element number (0: not numbered) a node carries.
    static int nodeId(const QTreeWidgetItem* node);
    static int nodeNumber(const QTreeWidgetItem* node);

signals:
    // A node was double-clicked or activated.
    void activated(int commandId, int number);

private:
    void select(QTreeWidgetItem* node);
    QTreeWidgetItem* addNode(QTreeWidgetItem* parent, const QString& caption, int id, int number);

    QTreeWidget* tree_;
    bool built_ = false;
};

// The text of a command id as menus and the tree show it (leading backslashes dropped), or
// a fallback when the language file has none.
QString captionText(int id, const char* fallback = "");
// The caption of element `number` of a numbered editor's list ("Channel 3").
QString elementCaption(int commandId, int number);

}  // namespace mq::app
