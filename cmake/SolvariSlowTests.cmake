# Test cases that take ten seconds or more, each with its time in seconds (a run on four cores of
# a busy machine). They stay in the default run; the label "slow" lets a run pick them
# (ctest -L slow) or leave them out (ctest -LE slow), and their time makes a parallel run start
# them first, so that no long case is left running alone at the end.
set(SOLVARI_SLOW_TESTS
    Solvari.RepeatedStart.StartAfterStartWithTheSplashEndsNormally                                    20
    VarnelDenoise.DenoiseToolTest.TheSettingsPopupAndTheIntensityChangeTheResultResetAndSaveWork      53
    VarnelCollage.CollageToolTest.AFlatCollageMatchesImageMagicksMontage                              26
    Platform.ProcEffects.DenoiseDct.A24MegapixelPhotoStaysWithinTheMemoryBudgetAndAStopLeavesItAsItWas 19
    VarnelCollage.CollageToolTest.LeavingAsksAndTheAnswersApplyDiscardOrStay                          17
    VarnelCollage.CollageToolTest.TheSettingsPageEditsAndRemembersPerLayout                           15
    Platform.PictureCore.FileFaultsTest.AKilledSaveLeavesTheOldOrTheNewFileAndNoLeftover              14
    VarnelDenoise.WidgetsTest.ARunIsBusyUntilItEndsAndTheBusyPopupRefusesToClose                      13
    VarnelBackgroundRemove.PanelStateTest.AHostileNodeIsRefusedOrCutAndNeverLoadsAFileBeyondTheLimits 11
    VarnelCollage.CollageToolTest.CellsTakePhotosAndTheirEditsAndUndoWalksBackToThePhoto              10
    Platform.PictureCore.FileFaultsTest.FilesFromOutsideOpenAndSaveSoundly                            10
)
