// The factory grooves: for each kit, the patterns that show it off, the
// chain that strings them together and the tempo and swing they were written
// for. Pattern A..H are 0..7.

#include "FactoryContent.h"

namespace factory
{
namespace
{
enum Pattern { A, B, C, D, E, F, G, H };

// 808 Boom, 100 BPM with a lazy swing: a long tuned kick under an accented
// hat line, ghost snares, toms for the fills and a cowbell break.
void boomScore (Score& s)
{
    enum { kick, snare, clap, hat, openHat, lowTom, highTom, bell };
    s.clamp (hat);
    s.clamp (openHat);
    s.pan (hat, 0.25f);
    s.pan (openHat, 0.25f);
    s.pan (lowTom, -0.35f);
    s.pan (highTom, 0.35f);
    s.pan (bell, -0.3f);

    s.lane (A, kick, "x......x..x.....");
    s.lane (A, snare, "....x.......x...");
    s.lane (A, clap, "............x...");
    s.lane (A, hat, "x.X.x.X.x.X.x.X.");
    s.lane (A, openHat, "..............x.");
    s.notes (A, bell, "..........x.....", { -5 });

    s.lane (B, kick, "x......x..x..x..");
    s.lane (B, snare, "....x.......x...");
    s.lane (B, hat, "x.X.x.X.x.X.x...");
    s.lane (B, openHat, "..............x.");
    s.lane (B, clap, "....x.......x...");

    s.lane (C, kick, "x......x........");
    s.lane (C, snare, "....x.......x...");
    s.lane (C, hat, "x.X.x.X.........");
    s.notes (C, highTom, "........x.x..X..", { 0, 0, -2 });
    s.notes (C, lowTom, "..........x.x..x", { 0, 2, 0 });

    s.lane (D, kick, "x.........x.....");
    s.notes (D, bell, "x..X..x...X.x...", { 0, 0, -5, 0, 2 });
    s.lane (D, hat, "x.x.x.x.x.x.x.x.");
    s.lane (D, clap, "....x.......x...");
    s.decay (D, kick, 10, 0.8f); // the last boom rings into the turnaround

    // Ghost notes between the backbeats.
    s.copy (A, E);
    s.lane (E, snare, "....x..x....x.xx");
    for (const int step : { 7, 14, 15 })
        s.velocity (E, snare, step, 0.35f);

    // The break: one long boom, the bell and the clap alone.
    s.lane (F, kick, "x...............");
    s.decay (F, kick, 0, 0.9f);
    s.lane (F, hat, "x...x...x...x...");
    s.notes (F, bell, "x..x..x...x..x..", { 0, 3, -5, 0, 7 });
    s.lane (F, clap, "............x...");

    // Hat rolls that swell into the bar line.
    s.copy (B, G);
    s.lane (G, hat, "x.X.x.X.x.XxX.xx");
    s.velocity (G, hat, 11, 0.45f);
    s.velocity (G, hat, 14, 0.5f);
    s.velocity (G, hat, 15, 0.65f);

    // The tom fill, falling down the kit.
    s.lane (H, kick, "x.....x.........");
    s.lane (H, snare, "....x...........");
    s.notes (H, highTom, "........x.x.x...", { 4, 2, 0 });
    s.notes (H, lowTom, "............xxxx", { 3, 2, 0, -2 });
    s.lane (H, clap, "...............X");
    s.chain ({ A, B, E, C, A, G, F, H });
}

// Tight Techno, 128 BPM: four to the floor, a rim line in 12 against the 16
// of the kick, and an acid bass whose filter opens bar by bar.
void technoScore (Score& s)
{
    enum { kick, snare, clap, hat, openHat, ride, rim, bass };
    s.clamp (hat);
    s.clamp (openHat);
    s.pan (hat, -0.2f);
    s.pan (openHat, -0.2f);
    s.pan (ride, 0.3f);
    s.pan (rim, 0.4f);
    for (const int p : { A, B, C })
    {
        s.lane (p, kick, "x...x...x...x...");
        s.lane (p, openHat, "..x...x...x...x.");
        s.lane (p, hat, "x.xxx.xxx.xxx.xX");
        s.lane (p, clap, "....x.......x...");
    }
    s.lane (A, rim, "..x..x.x..x.");
    s.length (A, rim, 12);
    s.lane (A, bass, "..x...x...x..xx.");

    s.lane (B, rim, "..x..x.x..x.");
    s.length (B, rim, 12);
    s.lane (B, ride, "X...x...X...x...");
    s.lane (B, bass, "x.X.x.xX.xx.x.X.");
    s.tune (B, bass, 7, 12);
    s.tune (B, bass, 9, 3);
    s.tune (B, bass, 14, 7);

    s.lane (C, ride, "X...x...X...x...");
    s.lane (C, snare, "..............xx");
    s.lane (C, bass, "x.xX.xx.xxX.x.xX");
    s.tune (C, bass, 3, 12);
    s.tune (C, bass, 9, 10);
    s.tune (C, bass, 15, 7);
    for (int step = 0; step < 16; step += 3)
        s.lock (C, bass, step, "vcf_cutoff", 420.0 + 180.0 * step);

    s.lane (D, hat, "x.x.x.x.x.x.x.x.");
    s.lane (D, openHat, "..x...x...x...x.");
    s.lane (D, clap, "....x.......x.x.");
    s.lane (D, bass, "x...x...x...x...");
    s.lane (D, snare, "........x.x.xxxx");
    s.lock (D, bass, 12, "vcf_resonance", 0.85);

    // The breakdown: no kick, the ride and the rim over a bass line whose
    // filter climbs across the bar.
    s.lane (E, ride, "X.x.X.x.X.x.X.x.");
    s.loop (E, rim, "..x..x.x..x.");
    s.notes (E, bass, "x.xx.xx.x.xx.xx.", { 0, 12, 0, 3, 0, 7, 0, 10, 12, 7 });
    s.sweep (E, bass, "vcf_cutoff", 300.0, 3200.0);
    s.lane (E, clap, "............x...");

    // The peak: sixteenth open hats under a clap that doubles at the end.
    s.copy (C, F);
    s.lane (F, openHat, "..x...x...x.x.xx");
    s.lane (F, clap, "....x.......x.xx");
    s.velocity (F, clap, 14, 0.55f);

    // A tool bar: kick and bass alone, the resonance rising.
    s.lane (G, kick, "x...x...x...x...");
    s.notes (G, bass, "..x.x.x...x.x.xx", { 0, 12, 0, 0, 3, 0, 12 });
    s.sweep (G, bass, "vcf_resonance", 0.2, 0.9);
    s.lane (G, hat, "..x...x...x...x.");

    // The fill: a snare roll that grows louder into the next bar.
    s.lane (H, kick, "x...x...x.......");
    s.lane (H, snare, "....x.x.xxxxxxxx");
    for (int step = 4; step < 16; ++step)
        s.velocity (H, snare, step, 0.3f + 0.05f * static_cast<float> (step));
    s.lane (H, hat, "x.x.x.x.x.x.....");
    s.lane (H, bass, "x.......x.......");
    s.chain ({ A, A, B, B, C, C, D, B });
}

// Broken Electro, 120 BPM: a kick that avoids the downbeats after the first,
// congas in a loop of six and a talking stab answering the snare.
void electroScore (Score& s)
{
    enum { kick, snare, clap, hat, openHat, conga, zap, stab };
    s.clamp (hat);
    s.clamp (openHat);
    s.pan (conga, 0.45f);
    s.pan (zap, -0.4f);
    s.pan (stab, -0.15f);
    for (const int p : { A, B, C, D, E, F, G, H })
    {
        s.lane (p, hat, "x.X.x.x.x.x.X.x.");
        s.loop (p, conga, ".x..xx");
    }
    s.lane (A, kick, "x..x..x...x.....");
    s.lane (A, snare, "....x.......x...");
    s.lane (A, openHat, "..............x.");
    s.lane (A, stab, ".......x.......x");
    s.tune (A, conga, 4, -5);

    s.lane (B, kick, "x..x..x...x..x..");
    s.lane (B, snare, "....x.....x.x...");
    s.lane (B, openHat, "..............x.");
    s.lane (B, stab, ".......x.....x.x");
    s.tune (B, stab, 13, -2);
    s.tune (B, stab, 15, 3);

    s.lane (C, kick, "x.....x..x.x....");
    s.lane (C, clap, "....x.......x...");
    s.lane (C, zap, "...........x..x.");
    s.notes (C, stab, "..x....x..x....x", { 5 });
    s.lock (C, zap, 14, "vco1_pitch_eg", 30.0);

    s.lane (D, kick, "x..x..x...x...xx");
    s.lane (D, snare, "....x.......x.xx");
    s.lane (D, clap, "....x.......x...");
    s.lane (D, zap, "x...............");
    s.lane (D, stab, ".......x.......x");
    s.decay (D, stab, 15, 0.75f);

    // The stab talks: its filter opens and closes across the bar.
    s.copy (A, E);
    s.notes (E, stab, "...x...x...x.x.x", { 0, 3, 5, 3, 7 });
    s.sweep (E, stab, "vcf_cutoff", 500.0, 2400.0);

    // Zaps answer the snare.
    s.copy (B, F);
    s.lane (F, zap, ".....x.......x..");
    s.lock (F, zap, 13, "vco1_pitch_eg", 42.0);

    // The snare alone with the kick, conga on a loop of five.
    s.lane (G, kick, "x..x......x..x..");
    s.lane (G, snare, "....x..x....x...");
    s.velocity (G, snare, 7, 0.4f);
    s.loop (G, conga, "x..x.");
    s.lane (G, openHat, "......x.......x.");

    // The fill: a zap run that falls in pitch.
    s.lane (H, kick, "x..x..x.........");
    s.lane (H, snare, "....x.......xxxx");
    s.notes (H, zap, "........x.x.x...", { 0, -3, -7 });
    s.lane (H, clap, "............x..x");
    s.chain ({ A, B, E, C, A, F, G, H });
}

// Lo-Fi Percussion, 88 BPM with a heavy swing: a lazy kick and a dull snare
// under knocks, claves and congas, with a walking upright bass and a small
// melody.
void loFiScore (Score& s)
{
    enum { kick, snare, knock, hat, clave, conga, melody, bass };
    s.pan (knock, -0.35f);
    s.pan (clave, 0.4f);
    s.pan (conga, -0.25f);
    s.pan (melody, 0.2f);
    for (const int p : { A, B, C, D, E, F, G, H })
    {
        s.lane (p, hat, "x.x.x.x.x.x.x.x.");
        s.lane (p, snare, "....x.......x...");
    }
    s.lane (A, kick, "x.........x.....");
    s.lane (A, knock, ".......x......x.");
    s.lane (A, clave, "x..x..x...x.x...");
    s.notes (A, bass, "x.....x...x.....", { 0, 3, 5 });

    s.lane (B, kick, "x.......x.x.....");
    s.lane (B, clave, "x..x..x...x.x...");
    s.notes (B, bass, "x.....x...x...x.", { 0, 3, 7, 5 });

    s.lane (C, kick, "x.........x.....");
    s.lane (C, conga, "..x..x....x..x.x");
    s.tune (C, conga, 5, -3);
    s.notes (C, melody, "x..x..x...x.....", { 0, 3, 7, 5 });
    s.notes (C, bass, "x.....x...x.....", { 0, -2, 5 });

    s.lane (D, kick, "x.....x...x.....");
    s.lane (D, knock, "...x..........xx");
    s.lane (D, clave, "x..x..x...x.x...");
    s.notes (D, melody, "x.....x.x.....x.", { 0, 10, 7, 3 });
    s.notes (D, bass, "x.....x...x...x.", { 0, 7, 5, 3 });

    // The melody answers itself, its last note let ring.
    s.copy (C, E);
    s.notes (E, melody, "x..x..x.....x...", { 3, 7, 10, 12 });
    s.decay (E, melody, 12, 0.8f);

    // Knocks and congas alone with the bass: the beat drops out.
    s.lane (F, snare, "................");
    s.lane (F, knock, "x..x...x..x...x.");
    s.lane (F, conga, "..x..x.x..x..x.x");
    s.notes (F, bass, "x.....x...x.....", { 0, 3, 5 });

    // Ghost snares and a dragging kick.
    s.copy (B, G);
    s.lane (G, snare, "....x..x....x..x");
    s.velocity (G, snare, 7, 0.3f);
    s.velocity (G, snare, 15, 0.4f);
    s.lane (G, kick, "x.......x.x...x.");

    // The turnaround: the melody climbs, the bass walks down.
    s.lane (H, kick, "x.........x.....");
    s.notes (H, melody, "x...x...x...x...", { 0, 3, 5, 7 });
    s.notes (H, bass, "x...x...x...x...", { 0, -2, -4, -5 });
    s.lane (H, knock, "..............xx");
    s.chain ({ A, B, A, G, C, D, E, H });
}

// Deep House, 122 BPM with a light swing: a round kick, a clap on the
// backbeat, off-beat open hats, shakers and congas, and a bass riding the
// off-beats.
void houseScore (Score& s)
{
    enum { kick, clap, rim, hat, openHat, shaker, conga, bass };
    s.clamp (hat);
    s.clamp (openHat);
    s.pan (rim, 0.3f);
    s.pan (shaker, -0.4f);
    s.pan (conga, 0.4f);
    s.pan (hat, 0.15f);
    for (const int p : { A, B, C, D, F, G })
    {
        s.lane (p, kick, "x...x...x...x...");
        s.lane (p, openHat, "..x...x...x...x.");
    }
    s.lane (A, clap, "....x.......x...");
    s.lane (A, hat, "x.x.x.x.x.x.x.x.");
    s.lane (A, shaker, "xxXxxxXxxxXxxxXx");
    s.notes (A, bass, "..x...x...x..x.x", { 0, 0, 0, 7, 10 });

    s.copy (A, B);
    s.notes (B, conga, "...x..x....x.x..", { 0, -5, 0, 2 });
    s.notes (B, bass, "..x...x.x.x..x.x", { 0, 0, 12, 0, 7, 10 });

    s.copy (B, C);
    s.lane (C, rim, "...x..x...x..x..");
    s.loop (C, shaker, "xxX");

    s.copy (A, D);
    s.lane (D, clap, "....x.......x..x");
    s.notes (D, bass, "..x..xx...x..xx.", { 0, 3, 5, 0, 7, 5 });
    s.sweep (D, bass, "vcf_cutoff", 400.0, 1800.0);

    // The breakdown: congas and shaker over the bass, no kick.
    s.lane (E, shaker, "xxXxxxXxxxXxxxXx");
    s.notes (E, conga, "x..x..x...x..x..", { 0, 0, -5, 0, 2 });
    s.notes (E, bass, "..x...x...x...x.", { 0, 0, 3, 5 });
    s.lane (E, rim, "...x.......x....");

    s.copy (C, F);
    s.lane (F, clap, "....x.......x...");
    s.lane (F, hat, "xxx.xxx.xxx.xxx.");
    s.velocity (F, hat, 1, 0.45f);
    s.velocity (F, hat, 5, 0.45f);
    s.velocity (F, hat, 9, 0.45f);
    s.velocity (F, hat, 13, 0.45f);

    s.copy (B, G);
    s.loop (G, rim, "..x..x.x..x.");

    // The fill: claps and congas pile up before the drop.
    s.lane (H, kick, "x...x...x.......");
    s.lane (H, clap, "....x.......xxxx");
    s.notes (H, conga, "........x.x.x.x.", { 0, 2, 5, 7 });
    s.lane (H, shaker, "xxXxxxXxxxXxxxXx");
    s.chain ({ A, B, C, D, A, F, G, H });
}

// Night Trap, 140 BPM felt in half time: a booming kick and a long 808 bass
// on the same notes, a snare on beat three, hats that roll in triplets and
// thirty-seconds, and a riser into the turnaround.
void trapScore (Score& s)
{
    enum { kick, snare, clap, hat, openHat, rim, bass, riser };
    s.clamp (hat);
    s.clamp (openHat);
    s.pan (hat, 0.2f);
    s.pan (rim, -0.35f);
    s.pan (riser, -0.1f);

    s.lane (A, kick, "x......x..x.....");
    s.lane (A, snare, "........x.......");
    s.lane (A, clap, "........x.......");
    s.lane (A, hat, "x.x.x.x.x.x.xxxx");
    s.lane (A, openHat, "..............x.");
    s.notes (A, bass, "x......x..x.....", { 0, 0, -2 });
    s.decay (A, bass, 0, 0.8f);
    s.lane (A, rim, "...x..........x.");

    s.copy (A, B);
    s.lane (B, kick, "x......x..x...x.");
    s.notes (B, bass, "x......x..x...x.", { 0, 0, 3, -2 });
    s.lane (B, hat, "x.xxx.x.x.xxx.x.");

    // The hats roll: a loop of three against the bar, in triplet feel.
    s.copy (A, C);
    s.loop (C, hat, "x.x");
    s.notes (C, bass, "x......x..x.....", { 0, 7, 5 });

    s.copy (B, D);
    s.lane (D, hat, "xxxxx.x.xxxxxxxx");
    for (int step = 8; step < 16; ++step)
        s.velocity (D, hat, step, 0.35f + 0.08f * static_cast<float> (step - 8));
    s.lane (D, snare, "........x.....xx");

    // The drop-out: the 808 alone, gliding between octaves.
    s.notes (E, bass, "x.......x.......", { 0, 12 });
    s.decay (E, bass, 8, 0.9f);
    s.lane (E, hat, "x...x...x...x...");
    s.lane (E, riser, "x...............");

    s.copy (C, F);
    s.lane (F, rim, "...x..x.......x.");
    s.lane (F, openHat, "......x.......x.");

    s.copy (A, G);
    s.notes (G, bass, "x......x..x.x...", { 0, 0, 5, 3 });
    s.loop (G, hat, "x.xx.");

    // The turnaround: snare roll and the riser.
    s.lane (H, kick, "x......x........");
    s.lane (H, snare, "........x.xxxxxx");
    for (int step = 10; step < 16; ++step)
        s.velocity (H, snare, step, 0.3f + 0.1f * static_cast<float> (step - 10));
    s.lane (H, riser, "........x.......");
    s.notes (H, bass, "x......x........", { 0, -5 });
    s.lane (H, hat, "x.x.x.x.........");
    s.chain ({ A, B, A, D, C, F, G, H });
}

// Rolling DnB, 174 BPM: the two-step kick and snare, ghost snares between,
// a shaker loop and a ride, and a sub that rolls with the kick.
void dnbScore (Score& s)
{
    enum { kick, snare, ghost, hat, ride, shaker, sub, fx };
    s.pan (ghost, 0.2f);
    s.pan (hat, -0.25f);
    s.pan (ride, 0.35f);
    s.pan (shaker, -0.4f);
    s.pan (fx, 0.3f);

    s.lane (A, kick, "x.........x.....");
    s.lane (A, snare, "....x.......x...");
    s.lane (A, ghost, ".......x.x....x.");
    for (const int step : { 7, 9, 14 })
        s.velocity (A, ghost, step, 0.4f);
    s.lane (A, hat, "x.x.x.x.x.x.x.x.");
    s.lane (A, shaker, "xxXxxxXxxxXxxxXx");
    s.notes (A, sub, "x.........x.....", { 0, -2 });
    s.lane (A, ride, "x...x...x...x...");

    s.copy (A, B);
    s.lane (B, kick, "x.........xx....");
    s.notes (B, sub, "x.........xx....", { 0, -2, 3 });
    s.lane (B, fx, "..............x.");

    // The roller: ghost snares on a loop of six against the bar.
    s.copy (A, C);
    s.loop (C, ghost, ".x..x.");
    s.velocity (C, ghost, 1, 0.35f);
    s.velocity (C, ghost, 4, 0.45f);
    s.notes (C, sub, "x.....x...x.....", { 0, 7, -2 });

    s.copy (B, D);
    s.lane (D, snare, "....x.......x.xx");
    s.lane (D, hat, "x.xxx.x.x.xxx.xx");

    // The half-time bar: kick on one, snare on three, the ride carrying it.
    s.lane (E, kick, "x.....x.........");
    s.lane (E, snare, "........x.......");
    s.lane (E, ride, "x.x.x.x.x.x.x.x.");
    s.notes (E, sub, "x.....x.........", { 0, 5 });
    s.lane (E, fx, "x...............");

    s.copy (C, F);
    s.sweep (F, sub, "vcf_cutoff", 200.0, 900.0);
    s.lane (F, fx, "......x.......x.");

    s.copy (A, G);
    s.loop (G, shaker, "xxXxx");
    s.lane (G, ride, "X.x.X.x.X.x.X.x.");

    // The fill: snares in sixteenths and a last kick.
    s.lane (H, kick, "x.........x.....");
    s.lane (H, snare, "....x...xxxxxxxx");
    for (int step = 8; step < 16; ++step)
        s.velocity (H, snare, step, 0.35f + 0.08f * static_cast<float> (step - 8));
    s.notes (H, sub, "x.........x.....", { 0, -5 });
    s.lane (H, fx, "........x.......");
    s.chain ({ A, B, C, D, A, F, G, H });
}

// Breakbeat Funk, 132 BPM with some swing: a chopped break of kick, snare
// and hats with ghost notes, a crash on the one, a cowbell and a bass that
// plays with the kick.
void breakbeatScore (Score& s)
{
    enum { kick, snare, hat, openHat, crash, tom, bell, bass };
    s.clamp (hat);
    s.clamp (openHat);
    s.pan (hat, 0.25f);
    s.pan (openHat, 0.25f);
    s.pan (crash, -0.3f);
    s.pan (tom, -0.2f);
    s.pan (bell, 0.4f);

    s.lane (A, kick, "x.x.......x.....");
    s.lane (A, snare, "....x..x.x..x..x");
    for (const int step : { 7, 9, 15 })
        s.velocity (A, snare, step, 0.4f);
    s.lane (A, hat, "x.x.x.x.x.x.x...");
    s.lane (A, openHat, "..............x.");
    s.lane (A, crash, "x...............");
    s.notes (A, bass, "x.x.......x..x..", { 0, 0, 3, 5 });
    s.lane (A, bell, "......x.......x.");

    s.copy (A, B);
    s.lane (B, crash, "................");
    s.lane (B, kick, "x.x...x...x.....");
    s.notes (B, bass, "x.x...x...x.....", { 0, 12, 0, 7 });

    s.copy (A, C);
    s.lane (C, kick, "x.....x.x.....x.");
    s.lane (C, snare, "....x.......x...");
    s.lane (C, hat, "xxx.xxx.xxx.xxx.");
    s.notes (C, bass, "x.....x.x.....x.", { 0, 3, 5, -2 });
    s.lane (C, crash, "................");

    s.copy (B, D);
    s.lane (D, snare, "....x..x.x..x.xx");
    s.velocity (D, snare, 14, 0.5f);
    s.notes (D, bell, "..x...x...x...x.", { 0, 2, 0, 5 });

    // The break alone: no bass, the tom answering.
    s.lane (E, kick, "x.x.......x.....");
    s.lane (E, snare, "....x..x.x..x..x");
    s.velocity (E, snare, 7, 0.4f);
    s.velocity (E, snare, 9, 0.4f);
    s.lane (E, hat, "x.x.x.x.x.x.x.x.");
    s.notes (E, tom, "......x......x.x", { 0, 3, 0 });

    s.copy (C, F);
    s.loop (F, bell, "x..x..x.x..x");

    s.copy (A, G);
    s.lane (G, crash, "................");
    s.lane (G, openHat, "..x.......x...x.");
    s.notes (G, bass, "x.x.......x.xx..", { 0, 0, 3, 5, 7 });

    // The fill: toms down the kit and a crash into the next bar.
    s.lane (H, kick, "x.x.............");
    s.lane (H, snare, "....x.x.........");
    s.notes (H, tom, "........x.x.x.xx", { 7, 5, 3, 0, -2 });
    s.lane (H, hat, "x.x.x.x.........");
    s.lane (H, crash, "...............x");
    s.chain ({ A, B, C, D, E, F, G, H });
}

// Industrial Forge, 132 BPM: a distorted kick, a metal snare and clap on the
// backbeat, an anvil on a loop of five, noise bursts and a grinding bass.
void industrialScore (Score& s)
{
    enum { kick, snare, clap, hat, metal, noise, tom, bass };
    s.pan (metal, 0.45f);
    s.pan (noise, -0.4f);
    s.pan (tom, -0.25f);
    s.pan (hat, 0.2f);

    s.lane (A, kick, "x...x...x...x...");
    s.lane (A, snare, "....x.......x...");
    s.lane (A, clap, "....x.......x...");
    s.lane (A, hat, "..x...x...x...x.");
    s.loop (A, metal, "x..x.");
    s.lane (A, noise, "...............x");
    s.notes (A, bass, "xx.xxx.xxx.xxx.x", { 0, 0, 12, 0, 0, 12, 0, 0, 1, 0, 0 });

    s.copy (A, B);
    s.lane (B, kick, "x...x...x...x.xx");
    s.sweep (B, bass, "vcf_cutoff", 300.0, 2600.0);

    s.copy (A, C);
    s.notes (C, tom, "..x...x...x..x.x", { 0, 1, 0, -2, 0 });
    s.lane (C, noise, ".......x.......x");

    s.copy (B, D);
    s.lane (D, hat, "xxxxxxxxxxxxxxxx");
    for (int step = 0; step < 16; step += 2)
        s.velocity (D, hat, step + 1, 0.4f);
    s.lock (D, noise, 15, "noise_color", 0.8);

    // The grind: kick and bass alone, the resonance screaming.
    s.lane (E, kick, "x...x...x...x...");
    s.notes (E, bass, "xxxxxxxxxxxxxxxx", { 0, 0, 12, 0, 0, 12, 0, 1, 0, 0, 12, 0, 0, 12, 1, 0 });
    s.sweep (E, bass, "vcf_resonance", 0.3, 0.95);
    s.loop (E, metal, "x..x.");

    s.copy (C, F);
    s.loop (F, metal, "x.x..x.");

    s.copy (A, G);
    s.lane (G, snare, "....x.......x.xx");
    s.lane (G, noise, "x.......x.......");
    s.decay (G, noise, 0, 0.8f);

    // The fill: the anvil in sixteenths and the toms falling.
    s.lane (H, kick, "x...x...x.......");
    s.lane (H, snare, "....x.......x...");
    s.notes (H, tom, "........xxxxxxxx", { 5, 5, 3, 3, 1, 1, 0, -2 });
    s.lane (H, metal, "xxxxxxxx........");
    s.lane (H, noise, "...............x");
    s.chain ({ A, B, A, D, C, G, E, H });
}

// Minimal Tick, 125 BPM with a light swing: a dry kick and rim, a clap that
// moves, ticks and a shaker on odd loops, a blip line and a sub.
void minimalScore (Score& s)
{
    enum { kick, rim, clap, hat, tick, shaker, blip, sub };
    s.pan (rim, 0.35f);
    s.pan (tick, -0.45f);
    s.pan (shaker, 0.3f);
    s.pan (blip, -0.2f);

    s.lane (A, kick, "x...x...x...x...");
    s.loop (A, rim, "..x..x.x");
    s.lane (A, clap, "....x.......x...");
    s.lane (A, hat, "..x...x...x...x.");
    s.loop (A, tick, "x.xx.x.");
    s.loop (A, shaker, "xxX");
    s.notes (A, sub, "..x.......x.....", { 0, -2 });

    s.copy (A, B);
    s.loop (B, blip, "..x..x....x..");
    s.tune (B, blip, 5, 7);
    s.tune (B, blip, 10, 12);

    s.copy (B, C);
    s.lane (C, clap, "....x.......x..x");
    s.velocity (C, clap, 15, 0.4f);
    s.sweep (C, blip, "vcf_cutoff", 600.0, 4000.0);

    s.copy (A, D);
    s.loop (D, tick, "x.x.xx.x.x");
    s.notes (D, sub, "..x...x...x.....", { 0, 3, -2 });

    // Everything but the kick.
    s.copy (B, E);
    s.lane (E, kick, "................");
    s.lane (E, sub, "..x.......x.....");

    s.copy (C, F);
    s.loop (F, rim, "..x.x.x..x.x");

    s.copy (D, G);
    s.loop (G, blip, "..x..x....x..");
    s.decay (G, blip, 10, 0.8f);

    // The fill: the rim and ticks doubling up.
    s.lane (H, kick, "x...x...x...x...");
    s.lane (H, rim, "..x..x.x.x.xxxxx");
    s.lane (H, clap, "....x.......x...");
    s.lane (H, tick, "x.x.x.x.xxxxxxxx");
    s.lane (H, hat, "..x...x...x...x.");
    s.lane (H, sub, "..x.............");
    s.chain ({ A, B, C, D, E, F, G, H });
}

// Acid Line, 130 BPM with a touch of swing: four to the floor under two
// squelching bass lines, the first's filter and resonance locked step by
// step, the second an octave up answering it.
void acidScore (Score& s)
{
    enum { kick, snare, clap, hat, openHat, ride, acid, answer };
    s.clamp (hat);
    s.clamp (openHat);
    s.pan (hat, 0.2f);
    s.pan (openHat, 0.2f);
    s.pan (ride, -0.3f);
    s.pan (answer, 0.3f);
    for (const int p : { A, B, C, D, F, G })
    {
        s.lane (p, kick, "x...x...x...x...");
        s.lane (p, openHat, "..x...x...x...x.");
    }

    s.lane (A, clap, "....x.......x...");
    s.lane (A, hat, "x.x.x.x.x.x.x.x.");
    s.notes (A, acid, "xxX.xX.xxX.xx.Xx", { 0, 12, 0, 3, 0, 0, 10, 0, 12, 7, 0 });
    s.sweep (A, acid, "vcf_cutoff", 350.0, 1400.0);
    s.lane (A, ride, "x...x...x...x...");

    s.copy (A, B);
    s.sweep (B, acid, "vcf_cutoff", 1400.0, 3200.0);
    s.lock (B, acid, 2, "vcf_resonance", 0.9);
    s.lock (B, acid, 9, "vcf_resonance", 0.9);

    s.copy (A, C);
    s.notes (C, answer, "..x...xX..x...xX", { 12, 15, 12, 10, 12, 7 });
    s.sweep (C, answer, "vcf_cutoff", 800.0, 2600.0);

    s.copy (C, D);
    s.notes (D, acid, "x.xxX.xxx.Xxx.xX", { 0, 3, 0, 12, 0, 5, 0, 7, 12, 0, 10 });
    s.sweep (D, acid, "vcf_cutoff", 2600.0, 500.0);
    s.lane (D, snare, "............x.xx");

    // The breakdown: the acid alone with the ride, its filter wide open.
    s.notes (E, acid, "xxX.xX.xxX.xx.Xx", { 0, 12, 0, 3, 0, 0, 10, 0, 12, 7, 0 });
    s.sweep (E, acid, "vcf_cutoff", 3000.0, 3000.0);
    s.sweep (E, acid, "vcf_resonance", 0.6, 0.95);
    s.lane (E, ride, "x.x.x.x.x.x.x.x.");

    s.copy (B, F);
    s.loop (F, answer, "..x...x..x.");
    s.tune (F, answer, 6, 3);
    s.lane (F, clap, "....x.......x..x");

    s.copy (D, G);
    s.lane (G, hat, "xxxxxxxxxxxxxxxx");
    for (int step = 1; step < 16; step += 2)
        s.velocity (G, hat, step, 0.4f);

    // The fill: the snare rolls and the acid falls an octave.
    s.lane (H, kick, "x...x...x.......");
    s.lane (H, snare, "........xxxxxxxx");
    for (int step = 8; step < 16; ++step)
        s.velocity (H, snare, step, 0.35f + 0.08f * static_cast<float> (step - 8));
    s.notes (H, acid, "x.x.x.x.x.x.x.x.", { 12, 10, 7, 5, 3, 0, -2, -12 });
    s.sweep (H, acid, "vcf_cutoff", 2400.0, 400.0);
    s.lane (H, hat, "x.x.x.x.........");
    s.chain ({ A, B, C, D, E, F, G, H });
}

// Synth-Pop, 112 BPM: a straight kick and snare with a gated clap, eighth
// hats, tom fills and a synth stab playing the chords' roots.
void synthPopScore (Score& s)
{
    enum { kick, snare, clap, hat, openHat, lowTom, highTom, stab };
    s.clamp (hat);
    s.clamp (openHat);
    s.pan (hat, 0.25f);
    s.pan (openHat, 0.25f);
    s.pan (lowTom, -0.35f);
    s.pan (highTom, 0.35f);
    s.pan (stab, -0.15f);

    s.lane (A, kick, "x.......x.x.....");
    s.lane (A, snare, "....x.......x...");
    s.lane (A, clap, "....x.......x...");
    s.lane (A, hat, "x.x.x.x.x.x.x.x.");
    s.lane (A, openHat, "..............x.");
    s.notes (A, stab, "x..x..x...x..x..", { 0, 0, 0, -4, -4 });
    s.lane (A, lowTom, "...............x");

    s.copy (A, B);
    s.notes (B, stab, "x..x..x...x..x..", { -5, -5, -5, -2, -2 });
    s.lane (B, lowTom, "................");

    s.copy (A, C);
    s.lane (C, kick, "x.......x.x...x.");
    s.notes (C, stab, "x..x..x...x..x..", { 3, 3, 3, 0, 0 });

    s.copy (B, D);
    s.notes (D, highTom, "..........x.x...", { 0, -2 });
    s.notes (D, lowTom, "..............xx", { 0, -3 });

    // The verse: kick and hats, the stab held longer.
    s.lane (E, kick, "x.......x.......");
    s.lane (E, hat, "x.x.x.x.x.x.x.x.");
    s.lane (E, snare, "............x...");
    s.notes (E, stab, "x.......x.......", { 0, -4 });
    s.decay (E, stab, 0, 0.8f);
    s.decay (E, stab, 8, 0.8f);

    s.copy (A, F);
    s.lane (F, hat, "xxxxxxxxxxxxxxxx");
    for (int step = 1; step < 16; step += 2)
        s.velocity (F, hat, step, 0.4f);

    s.copy (C, G);
    s.notes (G, stab, "x.xx.xx.x.xx.xx.", { 3, 3, 5, 3, 3, 0, 0, 2, 0, 0 });

    // The fill: toms round the kit.
    s.lane (H, kick, "x.......x.......");
    s.lane (H, snare, "....x...........");
    s.notes (H, highTom, "........xx.x....", { 2, 0, -2 });
    s.notes (H, lowTom, "............xxxx", { 2, 0, -2, -5 });
    s.lane (H, clap, "....x...........");
    s.lane (H, hat, "x.x.x.x.........");
    s.chain ({ A, B, C, D, A, F, G, H });
}

// Dub Echo, 75 BPM with a rolling swing: one drop kick on the three, a rim
// for the snare, skanking chords on the off-beats, a deep bass and echoes
// made of repeated, fading hits.
void dubScore (Score& s)
{
    enum { kick, rim, hat, openHat, perc, echo, bass, chord };
    s.clamp (hat);
    s.clamp (openHat);
    s.pan (rim, 0.2f);
    s.pan (hat, -0.3f);
    s.pan (perc, 0.45f);
    s.pan (echo, -0.45f);
    s.pan (chord, 0.25f);

    s.lane (A, kick, "........x.......");
    s.lane (A, rim, "........x.......");
    s.lane (A, hat, "x.x.x.x.x.x.x.x.");
    s.lane (A, openHat, "......x.........");
    s.notes (A, chord, "....x.......x...", { 0, 0 });
    s.notes (A, bass, "x..x......x.x...", { 0, 3, -2, 0 });
    s.lane (A, echo, "..............x.");

    // The echo: one hit repeating and fading over a loop of three.
    s.copy (A, B);
    s.lane (B, echo, ".........x..x..x");
    s.velocity (B, echo, 12, 0.55f);
    s.velocity (B, echo, 15, 0.3f);
    s.notes (B, bass, "x..x......x.x..x", { 0, 3, 5, 3, 0 });

    s.copy (A, C);
    s.notes (C, chord, "..x...x...x...x.", { -2, -2, 0, 0 });
    s.notes (C, perc, "...x.....x..x...", { 0, 5, 0 });

    s.copy (B, D);
    s.lane (D, rim, "........x.....x.");
    s.velocity (D, rim, 14, 0.45f);
    s.lane (D, kick, "x.......x.......");

    // The dub: drums drop out, the bass and the echoes stay.
    s.notes (E, bass, "x..x......x.x...", { 0, 3, -2, 0 });
    s.lane (E, echo, "x..x..x..x..x..x");
    for (int step = 3; step < 16; step += 3)
        s.velocity (E, echo, step, 0.75f - 0.1f * static_cast<float> (step / 3));
    s.lane (E, hat, "....x.......x...");
    s.notes (E, chord, "....x...........", { 0 });
    s.decay (E, chord, 4, 0.85f);

    s.copy (C, F);
    s.loop (F, perc, "x..x.x.x..x.");

    s.copy (A, G);
    s.lane (G, hat, "x.xxx.x.x.xxx.x.");
    s.notes (G, bass, "x..x...xx.x.x...", { 0, 3, 5, 7, -2, 0 });

    // The turnaround: the rim rolls into the drop.
    s.lane (H, kick, "........x.......");
    s.lane (H, rim, "........x.x.xxxx");
    for (int step = 12; step < 16; ++step)
        s.velocity (H, rim, step, 0.35f + 0.1f * static_cast<float> (step - 12));
    s.notes (H, bass, "x..x......x.....", { 0, -2, -5 });
    s.lane (H, echo, "x..x..x.........");
    s.lane (H, hat, "x.x.x.x.x.x.x.x.");
    s.chain ({ A, B, C, D, E, F, G, H });
}

// 2-Step Garage, 134 BPM with a heavy swing: the kick skipping the second
// and fourth beats, a snare and clap on the backbeat, shuffled hats, rim
// ticks and a bass and stab that bounce off the kick.
void garageScore (Score& s)
{
    enum { kick, snare, clap, hat, openHat, rim, bass, stab };
    s.clamp (hat);
    s.clamp (openHat);
    s.pan (hat, 0.3f);
    s.pan (openHat, 0.3f);
    s.pan (rim, -0.35f);
    s.pan (stab, -0.2f);

    s.lane (A, kick, "x.........x.....");
    s.lane (A, snare, "....x.......x...");
    s.lane (A, clap, "....x.......x...");
    s.lane (A, hat, "..x...x...x...x.");
    s.lane (A, rim, ".x.x.....x.x....");
    s.notes (A, bass, "x..x......x..x..", { 0, 0, -2, 3 });
    s.notes (A, stab, ".......x......x.", { 0, -2 });

    s.copy (A, B);
    s.lane (B, kick, "x......x..x.....");
    s.notes (B, bass, "x......x..x..x..", { 0, 7, -2, 3 });
    s.lane (B, openHat, "..............x.");

    s.copy (A, C);
    s.lane (C, hat, ".xx..xx..xx..xx.");
    s.lane (C, snare, "....x..x....x...");
    s.velocity (C, snare, 7, 0.4f);

    s.copy (B, D);
    s.notes (D, stab, "...x...x...x..x.", { 0, 3, 5, 3 });
    s.sweep (D, stab, "vcf_cutoff", 700.0, 2800.0);

    // The breakdown: the bass and the rim with the stab.
    s.notes (E, bass, "x..x......x..x..", { 0, 0, -2, 3 });
    s.lane (E, rim, ".x.x..x..x.x..x.");
    s.notes (E, stab, ".......x......x.", { 0, -2 });
    s.lane (E, hat, "..x...x...x...x.");

    s.copy (C, F);
    s.loop (F, rim, ".x.x.x");

    s.copy (D, G);
    s.lane (G, kick, "x......x..x....x");

    // The fill: snares and claps stutter into the next bar.
    s.lane (H, kick, "x.........x.....");
    s.lane (H, snare, "....x..x.x..xxxx");
    s.lane (H, clap, "....x.......x...");
    s.lane (H, hat, "..x...x.........");
    s.notes (H, bass, "x.........x.....", { 0, -5 });
    s.chain ({ A, B, C, D, A, F, G, H });
}

// Latin Percussion, 105 BPM: a son clave over congas tumbling between the
// low and high drums, a bongo answering, a cowbell on the beat, shaker and
// timbale fills, and a soft kick.
void latinScore (Score& s)
{
    enum { kick, lowConga, highConga, bongo, clave, bell, shaker, timbale };
    s.pan (lowConga, -0.3f);
    s.pan (highConga, -0.15f);
    s.pan (bongo, 0.3f);
    s.pan (clave, 0.45f);
    s.pan (bell, -0.45f);
    s.pan (shaker, 0.2f);
    s.pan (timbale, 0.1f);
    for (const int p : { A, B, C, D, F, G, H })
        s.lane (p, clave, "x..x..x...x.x...");

    s.lane (A, kick, "x.......x.......");
    s.lane (A, lowConga, "......xx......xx");
    s.lane (A, highConga, "..x.x.....x.x...");
    s.notes (A, bongo, "x.xx....x.xx....", { 0, 5, 0, 0, 5, 0 });
    s.lane (A, bell, "x...x...x...x...");
    s.lane (A, shaker, "xxXxxxXxxxXxxxXx");

    s.copy (A, B);
    s.lane (B, timbale, "............x.x.");

    s.copy (A, C);
    s.notes (C, highConga, "..x.xx....x.xx..", { 0, 0, 5, 0, 0, 5 });
    s.notes (C, bell, "x.x.x.x.x.x.x.x.", { 0, -5, 0, -5, 0, -5, 0, -5 });

    s.copy (B, D);
    s.loop (D, bongo, "x.xxx.");

    // The rumba clave, the congas alone.
    s.lane (E, clave, "x..x...x..x.x...");
    s.lane (E, lowConga, "......xx......xx");
    s.lane (E, highConga, "..x.x.....x.x...");
    s.lane (E, shaker, "xxXxxxXxxxXxxxXx");

    s.copy (C, F);
    s.lane (F, timbale, "...x.......x....");

    s.copy (A, G);
    s.loop (G, shaker, "xxX");
    s.notes (G, bongo, "x.xx.xx.x.xx.xx.", { 0, 5, 0, 5, 7, 0, 5, 0, 5, 7 });

    // The fill: timbales in sixteenths, louder into the bar line.
    s.copy (A, H);
    s.lane (H, bongo, "................");
    s.notes (H, timbale, "........xxxxxxxx", { 0, 0, 2, 2, 5, 5, 7, 7 });
    for (int step = 8; step < 16; ++step)
        s.velocity (H, timbale, step, 0.4f + 0.07f * static_cast<float> (step - 8));
    s.chain ({ A, B, C, D, A, F, G, H });
}

// Glitch Circuit, 115 BPM: a stuttering kick and snare, clicks and static on
// odd loops, zaps and blips that jump in pitch, and a bass that skips.
void glitchScore (Score& s)
{
    enum { kick, snare, click, hat, noise, zap, blip, bass };
    s.pan (click, 0.5f);
    s.pan (noise, -0.45f);
    s.pan (zap, 0.35f);
    s.pan (blip, -0.3f);
    s.pan (hat, 0.15f);

    s.lane (A, kick, "x..x....x.x.....");
    s.lane (A, snare, "....x.......x..x");
    s.velocity (A, snare, 15, 0.4f);
    s.loop (A, click, "x.xxx.x");
    s.loop (A, hat, "x.x.xx.x.x");
    s.lane (A, noise, "......x.......x.");
    s.notes (A, blip, "..x.......x..x..", { 12, 7, 19 });
    s.notes (A, bass, "x..x....x.x.....", { 0, 0, -2, 3 });

    s.copy (A, B);
    s.notes (B, zap, ".x.........x....", { 0, 7 });
    s.lane (B, kick, "x..x....x.x..xx.");
    s.notes (B, bass, "x..x....x.x..xx.", { 0, 0, -2, 3, 12, 0 });

    // Stutters: the snare and clicks in thirty-second-like bursts.
    s.copy (A, C);
    s.lane (C, snare, "....xxx.....x.xx");
    s.velocity (C, snare, 5, 0.5f);
    s.velocity (C, snare, 6, 0.35f);
    s.loop (C, click, "xxx.x");
    s.decay (C, noise, 14, 0.2f);

    s.copy (B, D);
    s.sweep (D, bass, "vcf_cutoff", 300.0, 3500.0);
    s.notes (D, blip, "x.x.x.x.x.x.x.x.", { 0, 12, 7, 19, 0, 12, 7, 24 });

    // The glitch: everything on loops of different lengths.
    s.loop (E, kick, "x..x..x");
    s.loop (E, snare, "...x.");
    s.loop (E, click, "xx.x.x.xx");
    s.loop (E, hat, "x.x");
    s.loop (E, blip, "..x..x.....");
    s.loop (E, bass, "x.....x..x.x");

    s.copy (C, F);
    s.notes (F, zap, "x.......x.....x.", { 0, -5, 7 });

    s.copy (D, G);
    s.lane (G, noise, "x...............");
    s.decay (G, noise, 0, 0.8f);

    // The crash-down: zaps falling and the bass an octave down.
    s.lane (H, kick, "x..x....x.......");
    s.lane (H, snare, "....x.......xxxx");
    s.notes (H, zap, "........x.x.x.x.", { 12, 7, 0, -7 });
    s.notes (H, bass, "x..x....x.......", { 0, 0, -12 });
    s.loop (H, click, "x.xxx.x");
    s.chain ({ A, B, C, D, E, F, G, H });
}

} // namespace

std::vector<Groove> grooves()
{
    return {
        { "808 Boom", 100.0, 0.4f, boomScore },
        { "Tight Techno", 128.0, 0.0f, technoScore },
        { "Broken Electro", 120.0, 0.1f, electroScore },
        { "Lo-Fi Percussion", 88.0, 0.5f, loFiScore },
        { "Deep House", 122.0, 0.2f, houseScore },
        { "Night Trap", 140.0, 0.0f, trapScore },
        { "Rolling DnB", 174.0, 0.1f, dnbScore },
        { "Breakbeat Funk", 132.0, 0.3f, breakbeatScore },
        { "Industrial Forge", 132.0, 0.0f, industrialScore },
        { "Minimal Tick", 125.0, 0.25f, minimalScore },
        { "Acid Line", 130.0, 0.15f, acidScore },
        { "Synth-Pop", 112.0, 0.0f, synthPopScore },
        { "Dub Echo", 75.0, 0.35f, dubScore },
        { "2-Step Garage", 134.0, 0.55f, garageScore },
        { "Latin Percussion", 105.0, 0.1f, latinScore },
        { "Glitch Circuit", 115.0, 0.0f, glitchScore },
    };
}

} // namespace factory
