#pragma once
// The style's standard icons, made once and shared: asking the style for one decodes its
// pictures anew every time, and the tree, the toolbar and the editor windows show the same
// few icons over and over. The program keeps one style for its whole run.

#include <QIcon>
#include <QStyle>

namespace mq::app {

const QIcon& sharedStandardIcon(QStyle::StandardPixmap which);

}  // namespace mq::app
