#pragma once
// The embedded messages editor's link to the desktop: its radio traffic through the service
// transfers with the frame's link host, its dialogs, its messages and its closing.

namespace mq::app {

class CMainFrame;

// Registers the embedded messages editor with the view registry, served by this frame.
void registerEmbeddedView(CMainFrame& frame);

}  // namespace mq::app
