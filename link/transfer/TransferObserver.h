#pragma once
// Reports of a transfer's worker thread. The worker calls the observer on its own thread
// and waits until the call returns, so an observer that hands each report to its
// user-interface thread synchronously (and waits for it) keeps the order and never races
// the worker. The report numbers are also the numbers of the messages that describe them.

#include <cstdint>

namespace mq {

enum class TransferEvent : int {
    ReadProgress = 1134,   // value: percent
    WriteProgress = 1135,  // value: percent
    ReadDone = 1136,
    WriteDone = 1137,
    ReadFailed = 1138,      // value: radio address of the failing block
    WriteFailed = 1139,     // value: radio address of the failing frame
    BackupProgress = 2257,  // value: percent of the backup read before a write
    VerifyProgress = 2258,  // value: percent of the read-back after a write
};

class TransferObserver {
public:
    virtual ~TransferObserver() = default;
    virtual void transferEvent(TransferEvent event, std::uint32_t value) = 0;
};

}  // namespace mq
