#pragma once

/// The desktop's skip of the level being played, as the game page's skip button does it: a rewarded
/// video through the ads manager first, and the skip only when its reward was earned. A refused or
/// closed video leaves the level as it was.
class RewardedSkip {
public:
    /// Asks for the video; nothing while an earlier request still waits for its answer.
    void Ask();
    /// A request waits for its answer.
    bool IsWaiting() const { return waiting; }

private:
    void Answer(int levelIndex, bool rewarded);

    bool waiting = false;
};
