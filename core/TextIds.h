#pragma once
// Numbers of the language file's entries that the code looks up: messages (S01nnnnn),
// texts and lists (S02nnnnn) and model texts (S03nnnnn). Each subsystem keeps its own block;
// a test checks that every language file shipped in data/ holds every entry named here.

#include <array>

// clang-format off
#define MQ_MESSAGE_IDS_CORE(X)                                                          \
    X(NewDocumentQuestion, 800)   /* replace the document with a new one? */           \
    X(RecentFileUnreadable, 802)                                                        \
    X(FileNotWritten, 803)                                                              \
    X(UnknownRadioType, 810)                                                            \
    X(FileUnreadable, 811)                                                              \
    X(InvalidEntries, 814)                                                              \
    X(SaveBeforeExit, 816)                                                              \
    X(VersionNewer, 817)                                                                \
    X(VersionRefused, 818)                                                              \
    X(NoMemory, 1147)                                                                   \
    X(RadioTypeRefused, 1172)                                                           \
    X(FileDefaultExtension, 1211)                                                       \
    X(FileFilter, 1212)

#define MQ_MESSAGE_IDS_LINK(X)                                                          \
    X(ReadDone, 1136)                                                                   \
    X(WriteDone, 1137)                                                                  \
    X(ReadFailedAt, 1138)         /* address of the failing block */                    \
    X(WriteFailedAt, 1139)        /* address of the failing frame */                    \
    X(RadioBandTooNarrow, 1142)   /* the radio's range text */                          \
    X(NoRadioFound, 1143)                                                               \
    X(IdentityUnreadable, 1146)                                                         \
    X(WrongPassword, 1176)        /* embedded messages: the password does not match */

#define MQ_MESSAGE_IDS_CHANNELS(X)

#define MQ_MESSAGE_IDS_SIGNALLING(X)

#define MQ_MESSAGE_IDS_UI(X)

#define MQ_TEXT_IDS_CORE(X)                                                             \
    X(AppTitle, 128)                                                                    \
    X(LanguageList, 1039)                                                               \
    X(SignallingTypes, 1076)

#define MQ_TEXT_IDS_LINK(X)                                                             \
    X(ReadFromRadioTitle, 1601)                                                         \
    X(WriteToRadioTitle, 1602)                                                          \
    X(ReadProgress, 1604)         /* the percent follows */                             \
    X(WriteProgress, 1605)                                                              \
    X(TestFreqColumns, 4014)      /* number, receive and transmit column headers */     \
    X(BaseBandSwitch, 7400)       /* value lists of the base-band settings */           \
    X(BaseBandLevels2, 7401)                                                            \
    X(BaseBandLevels3, 7402)                                                            \
    X(BaseBandLevels4, 7403)                                                            \
    X(BaseBandLevels6, 7404)                                                            \
    X(BaseBandLevels8, 7405)

#define MQ_TEXT_IDS_CHANNELS(X)                                                         \
    X(TxAdmits, 2321)                                                                   \
    X(TxTimeouts, 2325)                                                                 \
    X(TotPreAlerts, 2327)                                                               \
    X(TotRekeys, 2329)                                                                  \
    X(TotResets, 2331)                                                                  \
    X(RxOptionalSignalling, 2402)                                                       \
    X(TxOptionalSignalling, 2407)                                                       \
    X(DecodeConditions, 2413)                                                           \
    X(ChannelCaption, 3655)                                                             \
    X(ChannelBasicPage, 3656)                                                           \
    X(ChannelMiscPage, 3657)                                                            \
    X(ChannelSpacings, 3661)                                                            \
    X(PowerLevels, 3663)                                                                \
    X(RxToneTypes, 3668)                                                                \
    X(TxToneTypes, 3677)                                                                \
    X(PersonalityListLabel, 3702)                                                       \
    X(ScanConfigPage, 3800)                                                             \
    X(ScanCaption, 3801)                                                                \
    X(ScanChannelPage, 3803)                                                            \
    X(ToneScanModes, 3830)                                                              \
    X(SignallingScanModes, 3832)                                                        \
    X(Priority1Modes, 3834)                                                             \
    X(Priority1ChannelLabel, 3835)                                                      \
    X(Priority2Modes, 3839)                                                             \
    X(Priority2ChannelLabel, 3840)                                                      \
    X(SweepTimes, 3844)                                                                 \
    X(ScanTxModes, 3846)                                                                \
    X(HangTimes, 3848)                                                                  \
    X(DesignatedChannelLabel, 3849)                                                     \
    X(SignallingHoldTimes, 3852)                                                        \
    X(ScanMember1, 3905)                                                                \
    X(ScanMember2, 3906)                                                                \
    X(ScanMember3, 3907)                                                                \
    X(ScanMember4, 3908)                                                                \
    X(ScanMember5, 3909)                                                                \
    X(ScanMember6, 3910)                                                                \
    X(ScanMember7, 3911)                                                                \
    X(ScanMember8, 3912)                                                                \
    X(ScanMember9, 3913)                                                                \
    X(ScanMember10, 3914)                                                               \
    X(ScanMember11, 3915)                                                               \
    X(ScanMember12, 3916)                                                               \
    X(ScanMember13, 3917)                                                               \
    X(ScanMember14, 3918)                                                               \
    X(ScanMember15, 3919)                                                               \
    X(ScanMember16, 3920)                                                               \
    X(ScanEntryCounts, 3943)

#define MQ_TEXT_IDS_SIGNALLING(X)

#define MQ_TEXT_IDS_UI(X)

#define MQ_MODEL_TEXT_IDS(X)                                                            \
    X(TypeMQ370, 510)                                                                   \
    X(TypeMQ470, 300)                                                                   \
    X(TypeMQ490, 310)
// clang-format on

#define MQ_ALL_MESSAGE_IDS(X) \
    MQ_MESSAGE_IDS_CORE(X)    \
    MQ_MESSAGE_IDS_LINK(X)    \
    MQ_MESSAGE_IDS_CHANNELS(X) MQ_MESSAGE_IDS_SIGNALLING(X) MQ_MESSAGE_IDS_UI(X)
#define MQ_ALL_TEXT_IDS(X) \
    MQ_TEXT_IDS_CORE(X)    \
    MQ_TEXT_IDS_LINK(X) MQ_TEXT_IDS_CHANNELS(X) MQ_TEXT_IDS_SIGNALLING(X) MQ_TEXT_IDS_UI(X)

namespace mq {

#define MQ_DECLARE_ID(name, value) inline constexpr int name = value;
#define MQ_LIST_ID(name, value) value,

namespace MessageId {
MQ_ALL_MESSAGE_IDS(MQ_DECLARE_ID)
}
namespace TextId {
MQ_ALL_TEXT_IDS(MQ_DECLARE_ID)
}
namespace ModelTextId {
MQ_MODEL_TEXT_IDS(MQ_DECLARE_ID)
}

inline constexpr int kAllMessageIds[] = {MQ_ALL_MESSAGE_IDS(MQ_LIST_ID) 0};
inline constexpr int kAllTextIds[] = {MQ_ALL_TEXT_IDS(MQ_LIST_ID) 0};
inline constexpr int kAllModelTextIds[] = {MQ_MODEL_TEXT_IDS(MQ_LIST_ID) 0};

#undef MQ_DECLARE_ID
#undef MQ_LIST_ID

}  // namespace mq
