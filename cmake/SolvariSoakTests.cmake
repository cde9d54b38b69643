# Test cases with a long form, which ./solvari soak runs (SOLVARI_SOAK set, label "soak"): many
# starts, full-size frames and grids, every thread count with every block size. CI runs their
# short forms, which prove the same on less work.
set(SOLVARI_SOAK_TESTS
    Solvari.RepeatedStart.StartAfterStartWithTheSplashEndsNormally
    FilterPack.BlockGraph.MinimumCutEqualsBoostMaxFlowForSampledThreadCountsAndBlockSizes
    FilterPack.BlockGraphThreads.EveryThreadCountAndBlockSizeRunsCleanAndAgrees
    FilterPack.BlockGraphThreads.AStopAtAnyPointEndsEveryWorker
    EngineEffects.DenoiseDct.TilesLeaveNoSeamsAgainstTheWholeFrameResult
    EngineEffects.DenoiseDct.A24MegapixelPhotoStaysWithinTheMemoryBudgetAndAStopLeavesItAsItWas
)
