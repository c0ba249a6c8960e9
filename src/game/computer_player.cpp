/*
 * Picks the computer's move. ChooseMove runs SearchMoves on the position, and ChoiceForLevel keeps
 * the leading best-move entries whose rating stays within the level's factor of the best.
 * PickPlace then turns a TimeRandom number into one of those places, and the chosen candidate's
 * path and piece index go back to the caller.
 */
#include "computer_player.h"

#include "move_search.h"

#include <algorithm>
#include <cmath>

double LevelFactor(int level) {
    switch (level) {
    case 1:
        return 1.05;
    case 2:
        return 1.02;
    default:
        return 1.01;
    }
}

TLevelChoice ChoiceForLevel(const TBestMoves& bestMoves, int level) {
    TLevelChoice choice;
    // Entries are read from 1. Example: best rating 100 at level 1 gives threshold 105, and
    // ratings 100, 103, 106 give k 2.
    choice.Threshold = bestMoves.Entries[1].Rating * LevelFactor(level);
    int k = 0;
    while (k < bestMoves.Count && bestMoves.Entries[k + 1].Rating <= choice.Threshold)
        ++k;
    choice.K = k > 0 ? k : 1;
    return choice;
}

// Under the default rounding mode nearbyint rounds halves to even.
// A clock out of its ranges can turn the angle past pi and r below 0; the
// place stays among the k entries all the same.
int PickPlace(double r, int k) {
    // Example: r 0.5 with k 2 gives 0.5, which rounds to even 0, so place 1; r 0.7 with k 3 gives
    // 1.4, so place 2.
    return std::clamp(static_cast<int>(std::nearbyint(r * (k - 1))) + 1, 1, k);
}

double TimeRandom(TPseudoRandom& random, const TTimeOfDayClock& clock) {
    const TTimeOfDay time = clock();
    const int draw = random.PseudoRandom(10);
    // Example: at noon sharp with a draw of 0 the angle is 0.12 and the result is about 0.1197.
    return std::sin(0.024 * draw + 0.01 * time.Hour + 0.004 * time.Minute + 0.004 * time.Second +
                    0.00024 * time.Millisecond);
}

bool ChooseMove(const TCellList& moverPieces, const TCellList& opponentPieces,
                const TPieceBoard& board, const TCellList& moverTargets,
                const TCellList& opponentTargets, int moverSide, int opponentSide,
                TMovePath& resultPath, int& pieceIndex, const TGameSettings& settings,
                TPseudoRandom& random, const TTimeOfDayClock& clock) {
    resultPath.PointCount = 0;
    resultPath.Kind = MoveNone;
    const TSearchResult search =
        SearchMoves({moverPieces, opponentPieces, board, moverTargets, opponentTargets, moverSide,
                     opponentSide, settings.HomeWidth * settings.HomeHeight});
    if (search.BestMoves.Count == 0)
        return false;
    const TLevelChoice choice = ChoiceForLevel(search.BestMoves, settings.Level);
    const int place = PickPlace(TimeRandom(random, clock), choice.K);
    // Table entries point into Candidates by index; the candidate holds the path and the piece
    // index.
    const TMoveCandidate& chosen =
        search.Candidates[search.BestMoves.Entries[place].CandidateIndex];
    resultPath = chosen.Path;
    pieceIndex = chosen.PieceIndex;
    return true;
}
