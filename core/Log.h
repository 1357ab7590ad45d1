#pragma once
// The program's log: notes about damaged or unusual input that was handled (a language list
// cut short, for example). Not for the user's messages, which go through UserPrompt. Lines
// go to standard error unless a program installs another sink.

#include <functional>
#include <string>

namespace mq {

using LogSink = std::function<void(const std::string& line)>;

void setLogSink(LogSink sink);
void logNote(const std::string& line);

}  // namespace mq
