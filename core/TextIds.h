/*
 * Gives every looked-up language entry a named constant and collects the numbers into arrays, both
 * from the same lists. Each block macro lists X(name, value) entries for one subsystem; the MQ_ALL
 * lists join the message and text blocks, and the model texts stay a list of their own. Each list
 * is expanded twice: once with MQ_DECLARE_ID into constants in MessageId, TextId or ModelTextId,
 * once with MQ_LIST_ID into an array closed by 0. An entry added to a block named in its MQ_ALL
 * list therefore yields both its constant and its array element.
 */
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
    X(OutputNotAFile, 804)        /* the path: a folder, device, FIFO or socket */      \
    X(RangeNotSaved, 805)         /* the catalogue's path: a new range was not stored */ \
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
    X(ReadImageInvalid, 1148)     /* the first invalid entry */                         \
    X(ServiceWriteDone, 1153)     /* tuning data or base band written */              \
    X(BaseBandReadDone, 1154)     /* base-band registers read from the radio */       \
    X(TuneWriteFailed, 1155)      /* a tuning value was not taken */                  \
    X(TuneReadFailed, 1156)       /* a tuning value could not be read */              \
    X(TuningItemUnknown, 1167)    /* an alignment item without table entry */         \
    X(TabTextsMissing, 1168)      /* no captions for the alignment points */          \
    X(WrongPassword, 1176)        /* embedded messages: the password does not match */ \
    X(PasswordsDiffer, 1177)      /* the new password and its confirmation differ */

// A block may hold a single entry; it reaches the constants and the message array only because
// MQ_ALL_MESSAGE_IDS names it. This one goes with the clamping of a typed frequency, which
// typedMhzUnits in NumberText.h leaves to its caller, and its 1164 lies inside the span of the
// link block.
#define MQ_MESSAGE_IDS_CHANNELS(X)                                                      \
    X(FrequencyClamped, 1164)     /* a typed frequency was set to the nearest range limit */

// Another single-entry block, joined into the message list on the same line as the channels and UI
// blocks; its 1179 lies just above the highest number of the link block, 1177.
#define MQ_MESSAGE_IDS_SIGNALLING(X)                                                    \
    X(VoxKeyNeedsVox, 1179)                   /* a side key set to the VOX function while VOX is off */

// Seven messages from 2231 to 2245. The missing 2242 is TextId::DontAskAgain in the UI text block,
// and the safety block carries on from 2250. Notes such as the element's caption or the address
// written up to name the value the text is given.
#define MQ_MESSAGE_IDS_UI(X)                                                    \
    X(PortPane, 2231)                                                               \
    X(NotYetAvailable, 2232)                                                        \
    X(SaveChanges, 2240)          /* save the modified codeplug before it is replaced? */ \
    X(DeleteQuestion, 2241)       /* the element's caption */                      \
    X(ReadCancelled, 2243)                                                          \
    X(WriteCancelled, 2244)       /* the address written up to */                   \
    X(RadioTypeFound, 2245)       /* the type the radio reported */

// Three texts used across the program: the title, the language list and the signalling-type list.
// 1076 is the list RadioIdentity's signalCode is documented to index, so the order of that list in
// a language file decides which entry a stored signal code refers to.
#define MQ_TEXT_IDS_CORE(X)                                                             \
    X(AppTitle, 128)                                                                    \
    X(LanguageList, 1039)                                                               \
    X(SignallingTypes, 1076)

// Fourteen texts of the radio link: the read and write window titles and progress texts, the
// test-frequency dialog and the base-band value lists. The base-band lists take the consecutive
// numbers 7400 to 7405, and the digit ending each BaseBandLevels name is part of the name, not its
// position: BaseBandLevels2 is 7401 and BaseBandLevels8 is 7405.
#define MQ_TEXT_IDS_LINK(X)                                                             \
    X(ReadFromRadioTitle, 1601)                                                         \
    X(WriteToRadioTitle, 1602)                                                          \
    X(ReadProgress, 1604)         /* the percent follows */                             \
    X(WriteProgress, 1605)                                                              \
    X(TestFreqTitle, 4000)                                                              \
    X(TestFreqChannelsLabel, 4010)                                                      \
    X(TestFreqPointsLabel, 4011)                                                        \
    X(TestFreqColumns, 4014)      /* number, receive and transmit column headers */     \
    X(BaseBandSwitch, 7400)       /* value lists of the base-band settings */           \
    X(BaseBandLevels2, 7401)                                                            \
    X(BaseBandLevels3, 7402)                                                            \
    X(BaseBandLevels4, 7403)                                                            \
    X(BaseBandLevels6, 7404)                                                            \
    X(BaseBandLevels8, 7405)

// The largest block: the personality editor, the channel editor, the channel grid and the scan
// list. Order does not follow the numbers: the personality labels run to 2412 and the lists that
// belong to them, 2325 to 2413, come after, which only decides their positions in kAllTextIds.
// Labels and their lists often pair as n and n + 1, as TxTimeoutLabel 2324 and TxTimeouts 2325.
// The sixteen scan member texts are consecutive, so member n is 3904 + n; ScanMember16 is 3920.
#define MQ_TEXT_IDS_CHANNELS(X)                                                         \
    X(PersonalityTitle, 2310)                                                           \
    X(PersonalityRxTxPage, 2311)                                                        \
    X(PersonalitySignalPage, 2313)                                                      \
    X(PersonalityTimerGroup, 2315)                                                      \
    X(TxAdmitLabel, 2320)                                                               \
    X(TxAdmits, 2321)                                                                   \
    X(CarrierGoneLabel, 2322)                                                           \
    X(TxTimeoutLabel, 2324)                                                             \
    X(TotPreAlertLabel, 2326)                                                           \
    X(TotRekeyLabel, 2328)                                                              \
    X(TotResetLabel, 2330)                                                              \
    X(BusyChannelLockout, 2341)                                                         \
    X(OptionalSignallingGroup, 2400)                                                    \
    X(RxOptionalSignallingLabel, 2401)                                                  \
    X(RxSignallingSystemLabel, 2403)                                                    \
    X(TxOptionalSignallingLabel, 2406)                                                  \
    X(TxSignallingSystemLabel, 2408)                                                    \
    X(PhoneSystemLabel, 2410)                                                           \
    X(DecodeConditionLabel, 2412)                                                       \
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
    X(ChannelGeneralGroup, 3658)                                                        \
    X(ChannelSpacingLabel, 3660)                                                        \
    X(ChannelSpacings, 3661)                                                            \
    X(PowerLevelLabel, 3662)                                                            \
    X(PowerLevels, 3663)                                                                \
    X(ReceiveGroup, 3664)                                                               \
    X(RxFrequencyLabel, 3665)                                                           \
    X(RxTypeLabel, 3667)                                                                \
    X(RxToneTypes, 3668)                                                                \
    X(RxCtcssLabel, 3669)                                                               \
    X(RxDcsLabel, 3671)                                                                 \
    X(TransmitGroup, 3673)                                                              \
    X(TxFrequencyLabel, 3674)                                                           \
    X(TxTypeLabel, 3676)                                                                \
    X(TxToneTypes, 3677)                                                                \
    X(TxCtcssLabel, 3678)                                                               \
    X(TxDcsLabel, 3680)                                                                 \
    X(CopyToTransmit, 3682)                                                             \
    X(NoFrequency, 3686)          /* first entry of the fixed-band frequency lists */   \
    X(AliasLabel, 3690)                                                                 \
    X(PersonalityGroup, 3701)                                                           \
    X(PersonalityListLabel, 3702)                                                       \
    X(ScanGroup, 3704)                                                                  \
    X(ScanListLabel, 3705)                                                              \
    X(AutoStartScan, 3707)                                                              \
    X(ChannelOptionsGroup, 3708)                                                        \
    X(Compandor, 3710)                                                                  \
    X(Scramble, 3711)                                                                   \
    X(BeatShift, 3712)                                                                  \
    X(SqlTailE, 3717)                                                                   \
    X(ChannelListTitle, 3770)                                                           \
    X(GridNumberHeader, 3772)     /* the channel grid's number column */               \
    X(AliasNotStored, 3773)       /* tool tip of the grid's alias column */            \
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

// Texts of the radio-wide pages: the reports' check box words, radio information, miscellaneous,
// VOX, mode, the factory lists, volume, DTMF, microphone, keys and emergency. A label is often
// followed by its list at the next number, as MinVolumeLabel 4903 and MinVolumes 4904, but not
// always: the narrow-grid VOX gain list is 4440, ten above VoxGainLevels, while the narrow squelch
// list sits right after its wide one at 1405. All key labels share the one list KeyFunctions,
// 6605.
#define MQ_TEXT_IDS_SIGNALLING(X)                                                       \
    X(CheckedText, 20)                        /* reports: a check box that is on */     \
    X(UncheckedText, 21)                      /* reports: a check box that is off */    \
    X(RadioInfoTitle, 1109)                                                             \
    X(RadioInfoModelLabel, 1110)                                                        \
    X(RadioInfoRangeLabel, 1112)                                                        \
    X(RadioInfoSerialLabel, 1114)                                                       \
    X(RadioInfoFirmwareLabel, 1116)                                                     \
    X(RadioInfoSignallingLabel, 1118)                                                   \
    X(RadioInfoDateLabel, 1120)                                                         \
    X(MiscTitle, 1400)                                                                  \
    X(CtcssTailRevertLabel, 1401)                                                       \
    X(CtcssTailRevertOptions, 1402)                                                     \
    X(SquelchLevelLabel, 1403)                                                          \
    X(SquelchLevels, 1404)                                                              \
    X(SquelchLevelsNarrow, 1405)              /* narrow-grid radio types */             \
    X(BatterySaveDelayLabel, 1411)                                                      \
    X(BatterySaveDelays, 1412)                                                          \
    X(BatterySaveModeLabel, 1413)                                                       \
    X(BatterySaveModes, 1414)                                                           \
    X(PowerLed, 1415)                                                                   \
    X(ScanLed, 1416)                                                                    \
    X(ChannelPlay, 1417)                                                                \
    X(ChannelChangeBeep, 1418)                                                          \
    X(VoxTitle, 4420)                                                                   \
    X(VoxInhibitOnReceive, 4427)                                                        \
    X(VoxProceedTone, 4428)                                                             \
    X(VoxGainLabel, 4429)                                                               \
    X(VoxGainLevels, 4430)                                                              \
    X(VoxDelayLabel, 4431)                                                              \
    X(VoxDelays, 4432)                                                                  \
    X(VoxGainLevelsNarrow, 4440)              /* narrow-grid radio types */             \
    X(ModeTitle, 4650)                                                                  \
    X(FactoryCloneMode, 4658)                                                           \
    X(PanelTestMode, 4660)                                                              \
    X(CloneMode, 4661)                                                                  \
    X(DestinationMode, 4662)                                                            \
    X(SoftwareUpdateMode, 4663)                                                         \
    X(FactorySignallingTypes, 4848)                                                     \
    X(FactoryBandFlags, 4850)                                                           \
    X(FactoryLanguages, 4856)                                                           \
    X(VolumeTitle, 4900)                                                                \
    X(MinVolumeLabel, 4903)                                                             \
    X(MinVolumes, 4904)                                                                 \
    X(MaxVolumeLabel, 4905)                                                             \
    X(MaxVolumes, 4906)                                                                 \
    X(AlertToneVolumeLabel, 4907)                                                       \
    X(AlertToneVolumes, 4908)                                                           \
    X(AlarmVolumeLabel, 4909)                                                           \
    X(AlarmVolumes, 4910)                                                               \
    X(PowerOnToneVolumeLabel, 4911)                                                     \
    X(PowerOnToneVolumes, 4912)                                                         \
    X(KeyToneVolumeLabel, 4913)                                                         \
    X(KeyToneVolumes, 4914)                                                             \
    X(SideToneVolumeLabel, 4915)                                                        \
    X(SideToneVolumes, 4916)                                                            \
    X(WarningToneVolumeLabel, 4917)                                                     \
    X(WarningToneVolumes, 4918)                                                         \
    X(LoneWorkerToneVolumeLabel, 4919)                                                  \
    X(LoneWorkerToneVolumes, 4920)                                                      \
    X(DtmfTitle, 5300)                                                                  \
    X(DtmfBasicTab, 5301)                                                               \
    X(DtmfAdvancedTab, 5302)                                                            \
    X(DtmfIdLabel, 5303)                                                                \
    X(DtmfPttIdTypeLabel, 5307)                                                         \
    X(DtmfPttIdTypes, 5308)                                                             \
    X(DtmfSideTone, 5309)                                                               \
    X(DtmfShortBeep, 5310)                                                              \
    X(DtmfTransmitTone, 5311)                                                           \
    X(DtmfPretimeLabel, 5342)                                                           \
    X(DtmfPretimes, 5343)                                                               \
    X(DtmfDigitDurationLabel, 5348)                                                     \
    X(DtmfDigitDurations, 5349)                                                         \
    X(DtmfDigitIntervalLabel, 5350)                                                     \
    X(DtmfDigitIntervals, 5351)                                                         \
    X(MicrophoneTitle, 6500)                                                            \
    X(MicGainInternalLabel, 6501)                                                       \
    X(MicGainsInternal, 6502)                                                           \
    X(MicGainExternalLabel, 6503)                                                       \
    X(MicGainsExternal, 6504)                                                           \
    X(KeysTitle, 6601)                                                                  \
    X(KeyFunctions, 6605)                     /* the choices of every key list */       \
    X(TopKeyShortLabel, 6607)                                                           \
    X(TopKeyLongLabel, 6609)                                                            \
    X(SideKey1ShortLabel, 6613)                                                         \
    X(SideKey1LongLabel, 6615)                                                          \
    X(SideKey2ShortLabel, 6619)                                                         \
    X(SideKey2LongLabel, 6621)                                                          \
    X(EmergencyTitle, 7300)                   /* also the caption of its log entries */ \
    X(EmergencyLongPressLabel, 7306)                                                    \
    X(EmergencyLongPress, 7307)               /* numeric mapping */                     \
    X(EmergencyRevertLabel, 7309)                                                       \
    X(EmergencyRevertFirst, 7310)             /* first entry of the revert channel list */\
    X(EmergencySendModeLabel, 7311)                                                     \
    X(EmergencySendModes, 7312)                                                         \
    X(EmergencyIdTypeLabel, 7313)                                                       \
    X(EmergencyIdTypes, 7314)                                                           \
    X(EmergencySystemLabel, 7317)                                                       \
    X(EmergencyIdLabel, 7319)                                                           \
    X(EmergencyImpoliteLabel, 7321)                                                     \
    X(EmergencyImpoliteTimes, 7322)                                                     \
    X(EmergencyPoliteLabel, 7323)                                                       \
    X(EmergencyPoliteTimes, 7324)                                                       \
    X(EmergencyAlarmModeLabel, 7325)                                                    \
    X(EmergencyAlarmModes, 7326)                                                        \
    X(EmergencyAlarmDurationLabel, 7327)                                                \
    X(EmergencyAlarmDuration, 7328)           /* numeric mapping */                     \
    X(EmergencyAlarmCyclesModeLabel, 7330)                                              \
    X(EmergencyAlarmCyclesModes, 7331)                                                  \
    X(EmergencyAlarmCyclesLabel, 7332)                                                  \
    X(EmergencyAlarmCycles, 7333)             /* numeric mapping */                     \
    X(EmergencyVoiceCyclesModeLabel, 7335)                                              \
    X(EmergencyVoiceCyclesModes, 7336)                                                  \
    X(EmergencyVoiceCyclesLabel, 7337)                                                  \
    X(EmergencyVoiceCycles, 7338)             /* numeric mapping */                     \
    X(EmergencySquelchModeLabel, 7340)                                                  \
    X(EmergencySquelchModes, 7341)                                                      \
    X(EmergencyTxDurationLabel, 7342)                                                   \
    X(EmergencyTxDuration, 7343)              /* numeric mapping */                     \
    X(EmergencyRxDurationLabel, 7345)                                                   \
    X(EmergencyRxDuration, 7346)              /* numeric mapping */                     \
    X(EmergencyBackgroundTone, 7348)                                                    \
    X(EmergencyPowerSwitch, 7349)                                                       \
    X(EmergencySecret, 7350)                                                            \
    X(EmergencyIdTypeDtmf, 7358)              /* the ID type texts the store recognises */\
    X(EmergencyIdTypeFourHex, 7359)                                                     \
    X(EmergencyIdTypeSixDigit, 7360)

// Texts of the desktop application: buttons, dialogs, the log bar, menus, commands and the tree of
// the document. The numbers span 1 to 59393 and are not sorted, starting with 32895 and 2242;
// among the commands too, CmdPrintSetup 57606 follows 57609 and CmdArrangeIcons 57649 follows
// 57651. Command numbers also surround the others: CmdModelInformation 32771 lies below the menu
// titles 32790 to 32797 and CmdInvalidView 32906 above the tree entries 32800 to 32888.
#define MQ_TEXT_IDS_UI(X)                                                       \
    X(ChannelListCommand, 32895)  /* the channel grid's window caption */           \
    X(DontAskAgain, 2242)         /* check box of a question that can be switched off */ \
    X(ButtonOk, 1)                                                                  \
    X(ButtonCancel, 2)                                                              \
    X(ButtonHelp, 9)                                                                \
    X(AboutTitle, 100)                                                              \
    X(AboutText, 101)                                                               \
    X(LogBarCaption, 910)                                                           \
    X(LogColumnWhere, 911)                                                          \
    X(LogColumnWhat, 912)                                                           \
    X(LanguageDialog, 1037)                                                         \
    X(LanguageLabel, 1038)                                                          \
    X(PortDialog, 1040)                                                             \
    X(FileModelLabel, 1045)                                                         \
    X(FileRangeLabel, 1046)                                                         \
    X(FileFirmwareLabel, 1047)                                                      \
    X(FileNoteLabel, 1048)                                                          \
    X(BarNumber, 1050)                                                              \
    X(BarPrint, 1051)                                                               \
    X(BarHelp, 1052)                                                                \
    X(BarClose, 1053)                                                               \
    X(BarSwitchView, 1060)                                                          \
    X(BarFirst, 1061)                                                               \
    X(BarPrevious, 1062)                                                            \
    X(BarNext, 1063)                                                                \
    X(BarLast, 1064)                                                                \
    X(BarAdd, 1065)                                                                 \
    X(BarDelete, 1066)                                                              \
    X(ModelInfoDialog, 1070)                                                        \
    X(ModelInfoModelLabel, 1073)                                                    \
    X(ModelInfoRangeLabel, 1074)                                                    \
    X(ModelInfoSignallingLabel, 1075)                                               \
    X(MenuFile, 32790)                                                              \
    X(MenuModel, 32791)                                                             \
    X(MenuEdit, 32792)                                                              \
    X(MenuProgram, 32793)                                                           \
    X(MenuLanguage, 32794)                                                          \
    X(MenuView, 32795)                                                              \
    X(MenuWindow, 32796)                                                            \
    X(MenuHelp, 32797)                                                              \
    X(CmdNew, 57600)                                                                \
    X(CmdOpen, 57601)                                                               \
    X(CmdSave, 57603)                                                               \
    X(CmdSaveAs, 57604)                                                             \
    X(CmdPrint, 57607)                                                              \
    X(CmdPrintPreview, 57609)                                                       \
    X(CmdPrintSetup, 57606)                                                         \
    X(CmdExit, 57665)                                                               \
    X(CmdModelInformation, 32771)                                                   \
    X(CmdCommunicationPort, 32772)                                                  \
    X(CmdReadFromRadio, 32773)                                                      \
    X(CmdWriteToRadio, 32774)                                                       \
    X(CmdAdjustment, 32697)                                                         \
    X(CmdBaseBand, 32696)                                                           \
    X(CmdFactoryMode, 32698)                                                        \
    X(CmdWriteTuneData, 32699)                                                      \
    X(CmdMemoryUpdate, 32776)                                                       \
    X(CmdLanguage, 32777)                                                           \
    X(CmdTreeBar, 32778)                                                            \
    X(CmdInvalidView, 32906)                                                        \
    X(CmdChangeLogView, 32905)                                                      \
    X(CmdUndo, 32782)                                                               \
    X(CmdRedo, 32783)                                                               \
    X(UndoStep, 32787)    /* the Undo entry naming its step (%s) */                 \
    X(RedoStep, 32788)    /* the Redo entry naming its step (%s) */                 \
    X(ChangesStep, 32789) /* a step no field names */                               \
    X(ChangeLine, 32907)  /* a change log line: where, before, after */              \
    X(CmdTabView, 32700)                                                            \
    X(CmdToolbar, 59392)                                                            \
    X(CmdStatusBar, 59393)                                                          \
    X(CmdCascade, 57650)                                                            \
    X(CmdTile, 57651)                                                               \
    X(CmdArrangeIcons, 57649)                                                       \
    X(CmdCloseAll, 32779)                                                           \
    X(CmdCloseOthers, 32904)                                                        \
    X(CmdHelpTopics, 57667)                                                         \
    X(CmdAbout, 57664)                                                              \
    X(TreeRadioInformation, 32800)                                                  \
    X(TreeRadioSettings, 32801)                                                     \
    X(TreeKeys, 32802)                                                              \
    X(TreeMiscellaneous, 32803)                                                     \
    X(TreeVolume, 32805)                                                            \
    X(TreeMicrophone, 32807)                                                        \
    X(TreeVox, 32809)                                                               \
    X(TreeMode, 32815)                                                              \
    X(TreeChannels, 32821)                                                          \
    X(TreeChannel, 32822)                                                           \
    X(TreePersonalities, 32823)                                                     \
    X(TreePersonality, 32824)                                                       \
    X(TreeDtmfSystem, 32854)                                                        \
    X(TreeScanList, 32884)                                                          \
    X(TreeEmergency, 32885)                                                         \
    X(TreeEmbedded, 32886)                                                          \
    X(TreeTestFrequencies, 32887)                                                   \
    X(TreeMemoryWatch, 32888)

// The model texts, the third kind of entry: the three radio types, with the numbers listed for
// RadioIdentity's radioType (510 for MQ-370, 300 for MQ-470, 310 for MQ-490). The list stays
// outside MQ_ALL_TEXT_IDS and has its own namespace and array.
#define MQ_MODEL_TEXT_IDS(X)                                                            \
    X(TypeMQ370, 510)                                                                   \
    X(TypeMQ470, 300)                                                                   \
    X(TypeMQ490, 310)
// clang-format on

// Backups, verify after write and the port diagnostics.
#define MQ_MESSAGE_IDS_SAFETY(X)                                      \
    X(BackupReadFailed, 2250) /* address; nothing was written */      \
    X(BackupNotSaved, 2251)   /* the backup folder */                 \
    X(NothingWritten, 2252)                                           \
    X(VerifyFailed, 2253)  /* address of the first differing byte */  \
    X(PartlyWritten, 2254) /* the address ranges that were written */ \
    X(OfferRestore, 2255)  /* the backup's path: write it back? */    \
    X(WriteVerified, 2256)                                            \
    X(BackupProgress, 2257) /* the percent follows */                 \
    X(VerifyProgress, 2258)                                           \
    X(BackupSaved, 2259) /* the backup's path */                      \
    X(PortMissing, 2260)                                              \
    X(PortNotSerial, 2261)                                            \
    X(PortNoPermission, 2262)  /* the device's group, twice */        \
    X(PortHeldByBraille, 2263) /* the holding process */              \
    X(PortHeldByModem, 2264)   /* the holding process */              \
    X(PortHeldByOther, 2265)   /* the holding process */              \
    X(PortAvailable, 2266)                                            \
    X(FindRadio, 2267)    /* the port dialog's button */              \
    X(BackupsTitle, 2268) /* the Backups dialog and its columns */    \
    X(BackupsColumns, 2269)                                           \
    X(BackupKindRead, 2270) /* the Backups dialog's kinds */          \
    X(BackupKindBeforeWrite, 2271)

// Joins the message blocks, the safety block first; only the blocks named here reach MessageId and
// kAllMessageIds, so a new block must be added to this list. No separator is written between
// blocks because the macro passed as X ends each entry with its own ';' or ','. The order of the
// blocks is the order of the array.
#define MQ_ALL_MESSAGE_IDS(X) \
    MQ_MESSAGE_IDS_SAFETY(X)  \
    MQ_MESSAGE_IDS_CORE(X)    \
    MQ_MESSAGE_IDS_LINK(X)    \
    MQ_MESSAGE_IDS_CHANNELS(X) MQ_MESSAGE_IDS_SIGNALLING(X) MQ_MESSAGE_IDS_UI(X)
// The same for texts: five blocks, in the order their numbers take in kAllTextIds.
#define MQ_ALL_TEXT_IDS(X) \
    MQ_TEXT_IDS_CORE(X)    \
    MQ_TEXT_IDS_LINK(X) MQ_TEXT_IDS_CHANNELS(X) MQ_TEXT_IDS_SIGNALLING(X) MQ_TEXT_IDS_UI(X)

namespace mq {

// Makes X(name, value) a namespace-scope constant; being inline, it may appear in every file that
// includes the header without a clash at link time. Two entries of one kind with the same name are
// a redefinition and fail to compile; the same number under two names is not caught here.
#define MQ_DECLARE_ID(name, value) inline constexpr int name = value;
// Makes each entry "value," so that a list becomes v1, v2, ... with a trailing comma, which the 0
// written after the expansion closes. Both helper macros are undefined again at the end, so
// including files see only the block lists.
#define MQ_LIST_ID(name, value) value,

namespace MessageId {
// Message names live in their own namespace, so a name may also be used for a text without a
// clash, as MessageId::X and TextId::X.
MQ_ALL_MESSAGE_IDS(MQ_DECLARE_ID)
}
namespace TextId {
// Constants of all five text blocks.
MQ_ALL_TEXT_IDS(MQ_DECLARE_ID)
}
namespace ModelTextId {
// TypeMQ370 and its two siblings, the only constants of this namespace.
MQ_MODEL_TEXT_IDS(MQ_DECLARE_ID)
}

// Every number of every message block, in list order, then 0. No entry is 0, so the last element
// marks the end rather than an id; code that walks the whole array meets it last. Example:
// kAllMessageIds[0] is 2250, and after the 22 safety entries kAllMessageIds[22] is 800.
inline constexpr int kAllMessageIds[] = {MQ_ALL_MESSAGE_IDS(MQ_LIST_ID) 0};
// The same for texts; its first element is 128, AppTitle, and the 1 and 2 of ButtonOk and
// ButtonCancel are ids, not ends, so only the final 0 ends it.
inline constexpr int kAllTextIds[] = {MQ_ALL_TEXT_IDS(MQ_LIST_ID) 0};
// The three model text numbers 510, 300 and 310, then 0: four elements in all.
inline constexpr int kAllModelTextIds[] = {MQ_MODEL_TEXT_IDS(MQ_LIST_ID) 0};

#undef MQ_DECLARE_ID
#undef MQ_LIST_ID

}  // namespace mq
