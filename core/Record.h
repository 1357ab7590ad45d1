#pragma once
// Base classes of the decoded image: CKNVViewProc (every list element, and the sections
// that validate), Section (a fixed image range) and RecordList (a growable list of owned
// elements).

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/ImageChange.h"

namespace mq {

// Record base: a valid flag and a number unique within the run. List elements take their
// number from a process-wide counter that starts at 65535 and grows by 200 per element.
class CKNVViewProc {
public:
    enum class Numbered { No, Yes };
    explicit CKNVViewProc(Numbered numbered = Numbered::No);
    virtual ~CKNVViewProc() = default;
    CKNVViewProc(const CKNVViewProc&) = delete;
    CKNVViewProc& operator=(const CKNVViewProc&) = delete;

    virtual const char* className() const { return "CKNVViewProc"; }
    // Resolves references to other records, once after every unpack.
    virtual void afterLoad() {}
    // Checks the record for the change in `context` and adds invalid-entry log entries.
    virtual void validate(const ImageChange& context) { (void)context; }
    // Removes the entries this object put into the invalid-entry log.
    virtual void withdraw() {}

    bool isValid() const { return valid_ != 0; }
    void setValid(bool valid) { valid_ = valid ? 1 : 0; }
    int id() const { return id_; }
    // The invalid-entry log keys an element's entries by its number plus this offset.
    int logKey() const { return id_ + kLogKeyOffset; }
    // Entries that concern one control of the element are keyed by the number, the control
    // id and this base.
    int controlLogKey(int controlId) const { return id_ + controlId + kControlLogKeyBase; }

    static constexpr int kFirstIdBase = 65535;
    static constexpr int kIdStep = 200;
    static constexpr int kLogKeyOffset = 69238;
    static constexpr int kControlLogKeyBase = 65535;
    // The number the next list element will take (for tests and diagnostics).
    static int peekNextId();

private:
    int valid_ = 1;
    int id_ = 0;
};

// A fixed range of the image with a record buffer of exactly its size.
class Section {
public:
    Section(uint16_t address, size_t size) : address_(address), bytes_(size, 0xFF) {}
    virtual ~Section() = default;
    Section(const Section&) = delete;
    Section& operator=(const Section&) = delete;

    uint8_t* record() { return bytes_.data(); }
    const uint8_t* record() const { return bytes_.data(); }
    std::span<uint8_t> bytes() { return bytes_; }
    std::span<const uint8_t> bytes() const { return bytes_; }
    size_t size() const { return bytes_.size(); }
    uint16_t address() const { return address_; }

    // Fills the record with 0xFF, then stores the section's defaults.
    virtual void setDefaults() { std::fill(bytes_.begin(), bytes_.end(), uint8_t{0xFF}); }

private:
    uint16_t address_;
    std::vector<uint8_t> bytes_;
};

// A list element that keeps its record in a buffer of its own.
class ListRecord : public CKNVViewProc {
public:
    explicit ListRecord(size_t size) : CKNVViewProc(Numbered::Yes), bytes_(size, 0xFF) {}

    uint8_t* record() { return bytes_.data(); }
    const uint8_t* record() const { return bytes_.data(); }
    std::span<uint8_t> bytes() { return bytes_; }
    std::span<const uint8_t> bytes() const { return bytes_; }
    size_t size() const { return bytes_.size(); }

private:
    std::vector<uint8_t> bytes_;
};

// An ordered list that owns its elements. New elements come from a factory so that they
// can be handed whatever context they need (the lists they refer to).
template <class T>
class RecordList {
public:
    using Factory = std::function<std::unique_ptr<T>()>;
    explicit RecordList(Factory factory) : factory_(std::move(factory)) {}

    // Appends a new element with default contents and returns it.
    T& create() {
        items_.push_back(factory_());
        return *items_.back();
    }
    // Inserts a new default element at a position (0..size) and returns it.
    T& insert(size_t index) {
        auto it = items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), factory_());
        return **it;
    }
    void remove(size_t index) { items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index)); }
    void clear() { items_.clear(); }

    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    T& at(size_t i) { return *items_.at(i); }
    const T& at(size_t i) const { return *items_.at(i); }
    T& operator[](size_t i) { return *items_[i]; }
    const T& operator[](size_t i) const { return *items_[i]; }

    // Position of an element, or -1.
    int indexOf(const T* item) const {
        for (size_t i = 0; i < items_.size(); ++i)
            if (items_[i].get() == item)
                return static_cast<int>(i);
        return -1;
    }
    // Element with a given id, or nullptr.
    T* findById(int id) const {
        for (const auto& p : items_)
            if (p->id() == id)
                return p.get();
        return nullptr;
    }

    template <class F>
    void forEach(F&& f) {
        for (auto& p : items_)
            f(*p);
    }
    template <class F>
    void forEach(F&& f) const {
        for (const auto& p : items_)
            f(*p);
    }

private:
    Factory factory_;
    std::vector<std::unique_ptr<T>> items_;
};

}  // namespace mq
