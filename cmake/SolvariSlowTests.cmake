# Test cases that take ten seconds or more, each with its time in seconds (a run on four cores of
# a busy machine). They stay in the default run; the label "slow" lets a run pick them
# (ctest -L slow) or leave them out (ctest -LE slow), and their time makes a parallel run start
# them first, so that no long case is left running alone at the end.
set(SOLVARI_SLOW_TESTS
    VarnelCollage.CollageToolTest.AFlatCollageMatchesImageMagicksMontage                           15
    VarnelDenoise.DenoiseToolTest.TheSettingsPopupAndTheIntensityChangeTheResultResetAndSaveWork   14
    Solvari.RepeatedStart.StartAfterStartWithTheSplashEndsNormally                                 13
)
