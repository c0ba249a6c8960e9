/*
 * Inserts a first move into the sorted top-ten list, shifting worse entries down by one place.
 */
#include "move_candidate.h"

void TBestMoves::Insert(int candidateIndex, double rating) {
    int place = 1;
    while (place <= Count && Entries[place].Rating <= rating)
        ++place;
    if (Count < Capacity)
        ++Count;
    for (int i = Count; i > place; --i)
        Entries[i] = Entries[i - 1];
    // When the list is full and every entry rates the same or better, place is Count + 1 and
    // nothing is stored.
    if (place <= Count)
        Entries[place] = {candidateIndex, rating};
}
