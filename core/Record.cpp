/*
 * Numbers records from one process-wide counter; the first numbered record gets 65735 (65535 +
 * 200).
 */
#include "core/Record.h"

namespace mq {

namespace {
int g_lastId = CKNVViewProc::kFirstIdBase;
}

CKNVViewProc::CKNVViewProc(Numbered numbered) {
    if (numbered == Numbered::Yes) {
        g_lastId += kIdStep;
        id_ = g_lastId;
    }
}

int CKNVViewProc::peekNextId() {
    return g_lastId + kIdStep;
}

}  // namespace mq
