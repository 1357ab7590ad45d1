#pragma once
// File > Backups: the backups of radio memory the program keeps (model, serial number, date,
// kind), the folder they are in, and opening one as the document.

namespace mq::app {

class CMainFrame;

void showBackups(CMainFrame& frame);

}  // namespace mq::app
