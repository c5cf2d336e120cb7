// The factory grooves: for each kit, the patterns that show it off, the
// chain that strings them together and the tempo and swing they were written
// for. Pattern A..H are 0..7.

#include "FactoryContent.h"

namespace factory
{
namespace
{
enum Pattern { A, B, C, D, E, F, G, H };

// 808 Boom, about 100 BPM: a long tuned kick under a swung-feeling hat line,
// toms for the fill and a cowbell break.
void boomScore (Score& s)
{
    enum { kick, snare, clap, hat, openHat, lowTom, highTom, bell };
    for (const int p : { A, B, C })
    {
        s.lane (p, snare, "....x.......x...");
        s.lane (p, hat, "x.X.x.X.x.X.x.X.");
    }
    s.lane (A, kick, "x......x..x.....");
    s.lane (A, clap, "............x...");

    s.lane (B, kick, "x......x..x..x..");
    s.lane (B, hat, "x.X.x.X.x.X.x...");
    s.lane (B, openHat, "..............x.");
    s.lane (B, clap, "....x.......x...");

    s.lane (C, kick, "x......x........");
    s.lane (C, hat, "x.X.x.X.........");
    s.lane (C, highTom, "........x.x..X..");
    s.lane (C, lowTom, "..........x.x..x");
    s.tune (C, highTom, 13, -2);
    s.tune (C, lowTom, 12, 2);

    s.lane (D, kick, "x.........x.....");
    s.lane (D, bell, "x..X..x...X.x...");
    s.lane (D, hat, "x.x.x.x.x.x.x.x.");
    s.lane (D, clap, "....x.......x...");
    s.tune (D, bell, 6, -5);
    s.tune (D, bell, 12, 2);
    s.decay (D, kick, 10, 0.8f); // the last boom rings into the turnaround
    s.chain ({ A, B, A, C, A, B, D, C });
}

// Tight Techno, about 128 BPM: four to the floor, a rim line in 12 against
// the 16 of the kick, and an acid bass whose filter opens bar by bar.
void technoScore (Score& s)
{
    enum { kick, snare, clap, hat, openHat, ride, rim, bass };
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
    s.chain ({ A, A, B, B, C, C, D, B });
}

// Broken Electro, about 120 BPM: a kick that avoids the downbeats after the
// first, congas in a loop of six and a talking stab answering the snare.
void electroScore (Score& s)
{
    enum { kick, snare, clap, hat, openHat, conga, zap, stab };
    for (const int p : { A, B, C, D })
    {
        s.lane (p, hat, "x.X.x.x.x.x.X.x.");
        s.lane (p, conga, ".x..xx");
        s.length (p, conga, 6);
    }
    s.lane (A, kick, "x..x..x...x.....");
    s.lane (A, snare, "....x.......x...");
    s.lane (A, stab, ".......x.......x");
    s.tune (A, conga, 3, -5);

    s.lane (B, kick, "x..x..x...x..x..");
    s.lane (B, snare, "....x.....x.x...");
    s.lane (B, openHat, "..............x.");
    s.lane (B, stab, ".......x.....x.x");
    s.tune (B, stab, 13, -2);
    s.tune (B, stab, 15, 3);

    s.lane (C, kick, "x.....x..x.x....");
    s.lane (C, clap, "....x.......x...");
    s.lane (C, zap, "...........x..x.");
    s.lane (C, stab, "..x....x..x....x");
    s.tune (C, stab, 2, 5);
    s.lock (C, zap, 14, "vco1_pitch_eg", 30.0);

    s.lane (D, kick, "x..x..x...x...xx");
    s.lane (D, snare, "....x.......x.xx");
    s.lane (D, clap, "....x.......x...");
    s.lane (D, zap, "x...............");
    s.lane (D, stab, ".......x.......x");
    s.decay (D, stab, 15, 0.75f);
    s.chain ({ A, B, A, C, A, B, C, D });
}

// Lo-Fi Percussion, about 88 BPM: a lazy kick and a dull snare under
// knocks, claves and congas, with a walking upright bass and a small
// melody.
void loFiScore (Score& s)
{
    enum { kick, snare, knock, hat, clave, conga, melody, bass };
    for (const int p : { A, B, C, D })
    {
        s.lane (p, hat, "x.x.x.x.x.x.x.x.");
        s.lane (p, snare, "....x.......x...");
    }
    s.lane (A, kick, "x.........x.....");
    s.lane (A, knock, ".......x......x.");
    s.lane (A, bass, "x.....x...x.....");
    s.tune (A, bass, 6, 3);
    s.tune (A, bass, 10, 5);

    s.lane (B, kick, "x.......x.x.....");
    s.lane (B, clave, "x..x..x...x.x...");
    s.lane (B, bass, "x.....x...x...x.");
    s.tune (B, bass, 6, 3);
    s.tune (B, bass, 10, 7);
    s.tune (B, bass, 14, 5);

    s.lane (C, kick, "x.........x.....");
    s.lane (C, conga, "..x..x....x..x.x");
    s.tune (C, conga, 5, -3);
    s.lane (C, melody, "x..x..x...x.....");
    s.tune (C, melody, 3, 3);
    s.tune (C, melody, 6, 7);
    s.tune (C, melody, 10, 5);
    s.lane (C, bass, "x.....x...x.....");
    s.tune (C, bass, 6, -2);
    s.tune (C, bass, 10, 5);

    s.lane (D, kick, "x.....x...x.....");
    s.lane (D, knock, "...x..........xx");
    s.lane (D, clave, "x..x..x...x.x...");
    s.lane (D, melody, "x.....x.x.....x.");
    s.tune (D, melody, 6, 10);
    s.tune (D, melody, 8, 7);
    s.tune (D, melody, 14, 3);
    s.lane (D, bass, "x.....x...x...x.");
    s.tune (D, bass, 6, 7);
    s.tune (D, bass, 10, 5);
    s.tune (D, bass, 14, 3);
    s.chain ({ A, B, A, B, C, D, C, D });
}

} // namespace

std::vector<Groove> grooves()
{
    return {
        { "808 Boom", 100.0, 0.0f, boomScore },
        { "Tight Techno", 128.0, 0.0f, technoScore },
        { "Broken Electro", 120.0, 0.0f, electroScore },
        { "Lo-Fi Percussion", 88.0, 0.0f, loFiScore },
    };
}

} // namespace factory
