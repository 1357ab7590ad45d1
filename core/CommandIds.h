#pragma once
// The command ids of the editors: each opens its editor, names its tree node and Edit menu
// entry (the language text of the same number captions them) and picks its help topic.
// The main frame's other commands are the frame's own (app/pages/FrameTables.h).

namespace mq::CommandId {

inline constexpr int RadioInformation = 32800;
inline constexpr int RadioSettingsGroup = 32801;  // the group node of the six below
inline constexpr int Keys = 32802, Miscellaneous = 32803, Volume = 32805, Microphone = 32807,
                     Vox = 32809, Mode = 32815;
inline constexpr int ChannelGroup = 32821, Channel = 32822;
inline constexpr int PersonalityGroup = 32823, Personality = 32824;
inline constexpr int DtmfSystem = 32854, ScanList = 32884, Emergency = 32885, Embedded = 32886,
                     TestFrequencies = 32887, MemoryWatch = 32888;
inline constexpr int ChannelList = 32895;  // the channel grid, opened from the channel editor
// Service dialogs of the Program menu, whose help topics are their commands'.
inline constexpr int BaseBand = 32696, FactoryMode = 32698;

}  // namespace mq::CommandId
