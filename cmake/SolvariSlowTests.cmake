# Test cases that take ten seconds or more, each with its time in seconds (a run on four cores of
# a busy machine). They stay in the default run; the label "slow" lets a run pick them
# (ctest -L slow) or leave them out (ctest -LE slow), and their time makes a parallel run start
# them first, so that no long case is left running alone at the end.
set(SOLVARI_SLOW_TESTS
    Solvari.RepeatedStart.TwoHundredStartsWithTheSplashEndNormally                                    141
    FilterPack.BlockGraphThreads.EveryThreadCountAndBlockSizeRunsCleanAndAgrees                       123
    FilterPack.BlockGraph.MinimumCutEqualsBoostMaxFlowForEveryThreadCountAndBlockSize                 114
    VarnelDenoise.DenoiseToolTest.TheSettingsPopupAndTheIntensityChangeTheResultResetAndSaveWork      53
    EngineEffects.DenoiseDct.TilesLeaveNoSeamsAgainstTheWholeFrameResult                              49
    VarnelDenoise.DenoiseToolTest.EachPresetBringsThePhotoCloserToTheCleanOneAndUndoGivesItBack       42
    Fuzz.CodecParsers.Build                                                                           35
    VarnelCollage.CollageToolTest.AFlatCollageMatchesImageMagicksMontage                              26
    VarnelDrawingTools.MagneticLassoTest.DamagedRecordsAreCutToWhatCanBeUsed                          25
    EngineEffects.Engine.SessionSettingsTest.EverySettingsClassComesBackWholeFromASessionAndAProject  19
    EngineEffects.DenoiseDct.A24MegapixelPhotoStaysWithinTheMemoryBudgetAndAStopLeavesItAsItWas       19
    VarnelCollage.CollageToolTest.LeavingAsksAndTheAnswersApplyDiscardOrStay                          17
    VarnelCollage.CollageToolTest.TheSettingsPageEditsAndRemembersPerLayout                           15
    Platform.PictureCore.FileFaultsTest.AKilledSaveLeavesTheOldOrTheNewFileAndNoLeftover              14
    Fuzz.CodecParsers.codec_nal_split                                                                 14
    Fuzz.CodecParsers.codec_h264_parameter_sets                                                       14
    Fuzz.CodecParsers.codec_exp_golomb                                                                14
    Fuzz.CodecParsers.codec_emulation                                                                 14
    VarnelDenoise.WidgetsTest.ARunIsBusyUntilItEndsAndTheBusyPopupRefusesToClose                      13
    Fuzz.CodecParsers.codec_hvcc                                                                      13
    Fuzz.CodecParsers.codec_hevc_parameter_sets                                                       13
    Fuzz.CodecParsers.codec_frame_info                                                                13
    Fuzz.CodecParsers.codec_conversions                                                               13
    FilterPack.BlockGraphThreads.AStopAtAnyPointEndsEveryWorker                                       13
    VarnelBackgroundRemove.PanelStateTest.AHostileNodeIsRefusedOrCutAndNeverLoadsAFileBeyondTheLimits 11
    VarnelCollage.CollageToolTest.CellsTakePhotosAndTheirEditsAndUndoWalksBackToThePhoto              10
    Platform.PictureCore.FileFaultsTest.FilesFromOutsideOpenAndSaveSoundly                            10
)
