#pragma once
// A byte transport with a scripted radio behind it, for protocol and transfer tests that
// need exact control over every reply (silence, wrong bytes, a line that dies).

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "link/ByteTransport.h"
#include "link/RadioProtocol.h"

namespace mq::test {

using Bytes = std::vector<std::uint8_t>;

class ScriptedTransport : public ByteTransport {
public:
    // The radio: given a request, the reply it sends (empty: says nothing).
    std::function<Bytes(const Bytes&)> radio;
    // Device paths that exist; open of any other path fails.
    std::set<std::string> devices;
    // After this many bytes written the line is cut: nothing more reaches the radio.
    std::size_t cutAfterBytes = std::numeric_limits<std::size_t>::max();
    // A line error is reported by the next read.
    bool lineErrorPending = false;
    // The radio hangs: the replies to the next this many requests are held back and arrive
    // late, just after the next request has gone out, unless the line is drained first.
    int stallReplies = 0;
    int discards = 0;  // discardUntilSilent calls

    std::vector<std::string> opened;  // every successful open, in order
    std::vector<Bytes> requests;      // every request that reached the radio
    std::string current;
    std::size_t written = 0;

    int open(const std::string& path) override {
        if (!current.empty() || devices.count(path) == 0) {
            return 0;
        }
        current = path;
        opened.push_back(path);
        return 1;
    }
    int close() override {
        current.clear();
        pending_.clear();
        return 1;
    }
    bool isOpen() const override { return !current.empty(); }
    int setLine(std::uint32_t, std::uint8_t, std::uint8_t, std::uint8_t) override { return 1; }
    int setReadTimeout(std::uint32_t) override { return 1; }
    int purgeInput() override {
        pending_.clear();
        return 0;
    }
    std::size_t write(const std::uint8_t* data, std::size_t count) override {
        const bool cut = written + count > cutAfterBytes;
        written += count;
        if (cut) {
            return 0;
        }
        Bytes request(data, data + count);
        requests.push_back(request);
        pending_.insert(pending_.end(), late_.begin(), late_.end());
        late_.clear();
        if (radio) {
            Bytes reply = radio(request);
            Bytes& into = stallReplies > 0 ? late_ : pending_;
            stallReplies = std::max(0, stallReplies - 1);
            into.insert(into.end(), reply.begin(), reply.end());
        }
        return count;
    }
    std::size_t read(std::uint8_t* data, std::size_t count) override {
        if (lineErrorPending) {
            lineErrorPending = false;
            return 0;
        }
        const std::size_t n = std::min(count, pending_.size());
        if (n > 0)
            std::memcpy(data, pending_.data(), n);
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(n));
        return n;
    }

    bool discardUntilSilent(std::uint32_t, std::uint32_t) override {
        ++discards;
        pending_.clear();
        late_.clear();
        lineErrorPending = false;
        return true;
    }

private:
    Bytes pending_;
    Bytes late_;
};

// A protocol whose pauses are recorded instead of slept.
class FastProtocol : public RadioProtocol {
public:
    explicit FastProtocol(ScriptedTransport*& out)
        : RadioProtocol(std::unique_ptr<ByteTransport>(out = new ScriptedTransport)) {}
    std::vector<int> pauses;

protected:
    void pause(int ms) override { pauses.push_back(ms); }
};

inline Bytes ack(char command, char fourth, char second = 'a') {
    auto a = acknowledgement(command, fourth, second);
    return Bytes(a.begin(), a.end());
}

}  // namespace mq::test
