#include "engine/bessel.h"

#include <cmath>

namespace {

// Below 1: the power series in y = x^2/4,
//   J0 = sum (-1)^k y^k / (k!)^2,  J1 = x/2 sum (-1)^k y^k / (k! (k+1)!),
// cut where the next term is under 1e-19.
constexpr double kSeries0[10] = {
    0x1.0000000000000p+0,  -0x1.0000000000000p+0,  0x1.0000000000000p-2,  -0x1.c71c71c71c71cp-6,
    0x1.c71c71c71c71cp-10, -0x1.23456789abcdfp-14, 0x1.02e85c0898b71p-19, -0x1.522a43f65486ap-25,
    0x1.522a43f65486ap-31, -0x1.0b313289be0b9p-37};
constexpr double kSeries1[10] = {
    0x1.0000000000000p+0,  -0x1.0000000000000p-1,  0x1.5555555555555p-4,  -0x1.c71c71c71c71cp-8,
    0x1.6c16c16c16c17p-12, -0x1.845c8a0ce5129p-17, 0x1.27e4fb7789f5cp-22, -0x1.522a43f65486ap-28,
    0x1.2c9758daf5cd0p-34, -0x1.ab81ea75fcdf4p-41};

// On [i, i+1), 1 <= i < kAsymptoticFrom: {J0, J1} as polynomials of degree 12
// in t = x - (i + 1/2), from Chebyshev interpolation at 60 digits (the
// interpolation error is under 1e-19, below the rounding of the coefficients).
constexpr int kAsymptoticFrom = 25;
constexpr double kPiece[24][13][2] = {
    {
        // [1, 2)
        {0x1.060e46ce9651bp-1, 0x1.1da9da9d6fc81p-1},
        {-0x1.1da9da9d6fc81p-1, 0x1.1e74299684868p-3},
        {-0x1.1e74299684869p-4, -0x1.9ce3728bc4d24p-3},
        {0x1.13424c5d2dd41p-4, -0x1.a680b1d2f1edep-7},
        {0x1.a680b1d2f1f6cp-9, 0x1.c23f827e4c5a0p-7},
        {-0x1.6832cecb3a899p-9, 0x1.d237e2aeefa6ep-12},
        {-0x1.36cfec74b2d0ap-14, -0x1.9f84d3e4d4cf6p-12},
        {0x1.dae0f171d84e5p-15, -0x1.10cb1757028ddp-17},
        {0x1.10cb177bbdf59p-20, 0x1.a82fd61265b2fp-18},
        {-0x1.790ce08ff278fp-21, 0x1.8c89414b0994ep-24},
        {-0x1.3d3adbef1e7ebp-27, -0x1.1305b41dcaed1p-24},
        {0x1.8e1d08d6199c3p-28, -0x1.871ec90e009a3p-31},
        {0x1.04eab8e72fee4p-34, 0x1.eb3c9b3f8d484p-32},
    },
    {
        // [2, 3)
        {-0x1.8c5c2232cff3cp-5, 0x1.fd063c84795ffp-2},
        {-0x1.fd063c84795ffp-2, -0x1.fa4f38f6aeb01p-3},
        {0x1.fa4f38f6aeb01p-4, -0x1.46518dd78ab28p-3},
        {0x1.b31767ca0e316p-5, 0x1.3cb0a63cd0d4dp-5},
        {-0x1.3cb0a63cd0e2dp-7, 0x1.4d6f582e188adp-7},
        {-0x1.0abf79be56221p-9, -0x1.cbdc9f9315bbbp-10},
        {0x1.3293150cd6e7fp-12, -0x1.277d8e2d6967cp-12},
        {0x1.51b40fb8d24a5p-15, 0x1.4067ac3d35887p-15},
        {-0x1.4067ac76953cdp-18, 0x1.25722a789faa7p-18},
        {-0x1.04d6751509b47p-21, -0x1.073fe75d79a78p-21},
        {0x1.a53371c772b36p-25, -0x1.74ff0428b6951p-25},
        {0x1.0dfcf077ae26dp-28, 0x1.1c6fca14f87c1p-28},
        {-0x1.7b83b6ce2098fp-32, 0x1.4825a12469804p-32},
    },
    {
        // [3, 4)
        {-0x1.854034ce30d51p-2, 0x1.19596399cff47p-3},
        {-0x1.19596399cff47p-3, -0x1.ad718c2d4e8a3p-2},
        {0x1.ad718c2d4e8a4p-3, -0x1.9f89e9324329fp-9},
        {0x1.15069b76d83afp-10, 0x1.d8d4c2443c1fdp-5},
        {-0x1.d8d4c2443c31cp-7, -0x1.476dfe8634e4ap-10},
        {0x1.05f1986af8b65p-12, -0x1.4392fd94da44dp-9},
        {0x1.af6ea771494bbp-12, 0x1.f601d8b79f963p-15},
        {-0x1.1edc7b29dae0ep-17, 0x1.b32adc561bb36p-15},
        {-0x1.b32adc9fe9c2cp-18, -0x1.4102f77df96e1p-20},
        {0x1.1d56d87b5b885p-23, -0x1.5d154e4f2bd17p-21},
        {0x1.1744803ff4b86p-24, 0x1.d9fbb44cd6070p-27},
        {-0x1.56ea5bc681faap-30, 0x1.72bb8b3c91de1p-28},
        {-0x1.eea6dc0fa08dfp-32, -0x1.ccaca716b88b7p-34},
    },
    {
        // [4, 5)
        {-0x1.483c4ba446893p-2, -0x1.d93636341586fp-3},
        {0x1.d93636341586ep-3, -0x1.13a80cbaeecf8p-2},
        {0x1.13a80cbaeecf8p-3, 0x1.1e2dba9df3730p-3},
        {-0x1.7d924e27ef2b3p-5, 0x1.fabe5e99bc45ap-6},
        {-0x1.fabe5e99bc527p-8, -0x1.69c35070c4011p-7},
        {0x1.21690d26d19c7p-9, -0x1.30f0b45cf316dp-10},
        {0x1.969645d15f780p-13, 0x1.64a55d5af6a60p-12},
        {-0x1.97986a07162b6p-15, 0x1.749cefae75dfbp-16},
        {-0x1.749cefe3348d4p-19, -0x1.796573874c4cap-18},
        {0x1.4f75843e9f740p-21, -0x1.158ec07ffc1f8p-22},
        {0x1.bc17f82a72e7bp-26, 0x1.f43d5208ec305p-25},
        {-0x1.6a0a320f52c4fp-28, 0x1.15f8b0d0ded52p-29},
        {-0x1.72df6e1839e0dp-33, -0x1.c5497d0290160p-32},
    },
    {
        // [5, 6)
        {-0x1.c0851353df6dep-8, -0x1.5da1fac37d47bp-2},
        {0x1.5da1fac37d47bp-2, 0x1.c47de19a97632p-5},
        {-0x1.c47de19a97634p-6, 0x1.47ca6cd150ac5p-3},
        {-0x1.b50de66c6b7acp-5, -0x1.20944ba66c449p-6},
        {0x1.20944ba66c598p-8, -0x1.754082553a9ebp-7},
        {0x1.2a9a01dd9d257p-9, 0x1.0934009555f79p-10},
        {-0x1.619aab71f499ep-13, 0x1.592d7c134b709p-12},
        {-0x1.8a7d1f81700b0p-15, -0x1.9f84d96d7feecp-16},
        {0x1.9f84d9c398f33p-19, -0x1.5d75b7f2cc840p-18},
        {0x1.36a08f64fc1f1p-21, 0x1.6ddd042945db8p-22},
        {-0x1.24b11ca86dee9p-25, 0x1.c058a16b71709p-25},
        {-0x1.4485a9e61bcfep-28, -0x1.9d871d1e39699p-29},
        {0x1.13e26d5b45235p-32, -0x1.8c3ac738af77cp-32},
    },
    {
        // [6, 7)
        {0x1.0a563d835b27bp-2, -0x1.3b1125f2a3a6bp-3},
        {0x1.3b1125f2a3a6bp-3, 0x1.2292a2e4ca347p-2},
        {-0x1.2292a2e4ca348p-3, 0x1.b467d0a65f252p-5},
        {-0x1.22efe06eea18cp-6, -0x1.85f0ca1f70bafp-5},
        {0x1.85f0ca1f70ccfp-7, -0x1.5146c2c39c81cp-9},
        {0x1.0dd2356949f4ep-11, 0x1.2439d33f31a3ap-9},
        {-0x1.85a26eff133d7p-12, 0x1.91d4ffab87b1ep-15},
        {-0x1.cb3c91e8446c3p-18, -0x1.9c3c16f333d80p-15},
        {0x1.9c3c173d3bc4dp-18, -0x1.d96c2b48b02cfp-22},
        {0x1.a4d1ec72d9b1cp-25, 0x1.540ac132d7cbap-21},
        {-0x1.1008dc5cb928fp-24, 0x1.0d483ea648f31p-29},
        {-0x1.87ab3d676ce6bp-33, -0x1.6f846547fcb1ep-28},
        {0x1.ea5d98b002392p-32, -0x1.d71e8988495c4p-44},
    },
    {
        // [7, 8)
        {0x1.10bb57e0e56e6p-2, 0x1.14fd20aa5273ap-3},
        {-0x1.14fd20aa52739p-3, 0x1.fc8822de4866fp-3},
        {-0x1.fc8822de4866fp-4, -0x1.53de67dcd33e7p-4},
        {0x1.c5288a7bc428fp-6, -0x1.29a1c87794c35p-5},
        {0x1.29a1c87794cd2p-7, 0x1.f36a5ec909340p-8},
        {-0x1.8f884bd3b2ca6p-10, 0x1.93342a8f878f8p-10},
        {-0x1.0ccd71b51a04dp-12, -0x1.0dbf5facb6515p-12},
        {0x1.34486cc6b44efp-15, -0x1.06ff252d51139p-15},
        {0x1.06ff2555c6059p-18, 0x1.2e170ab9b2517p-18},
        {-0x1.0c8550d46d86bp-21, 0x1.97ae903421234p-22},
        {-0x1.4625881584354p-25, -0x1.9fa73a2265d66p-25},
        {0x1.2cc88ccbfd3cep-28, -0x1.a2eeeb474fa60p-29},
        {0x1.1779e46fa4c6cp-32, 0x1.82810e576a1b5p-32},
    },
    {
        // [8, 9)
        {0x1.5790fc62b10a7p-5, 0x1.17ad48b7328bap-2},
        {-0x1.17ad48b7328bap-2, 0x1.415d3a24603a7p-7},
        {-0x1.415d3a24603a3p-8, -0x1.14fcc7505dd37p-3},
        {0x1.715109c07d026p-5, 0x1.d370f39e38b5fp-9},
        {-0x1.d370f39e391fep-11, 0x1.5ed7a39d2eaebp-7},
        {-0x1.18ac82e3f648bp-9, -0x1.8b800965d4a52p-12},
        {0x1.07aab0eec64abp-14, -0x1.5a088ecfe65bap-12},
        {0x1.8b777e031de57p-15, 0x1.8c713961847cbp-17},
        {-0x1.8c7139ce88488p-20, 0x1.6c39b851b2494p-18},
        {-0x1.43c07a83b48e8p-21, -0x1.903245942b202p-23},
        {0x1.4028988fdda10p-26, -0x1.deec5c165cd94p-25},
        {0x1.5aa09fee93abdp-28, 0x1.ed30f0430a3cap-30},
        {-0x1.490be3d377fd2p-33, 0x1.ae2918e46b58bp-32},
    },
    {
        // [9, 10)
        {-0x1.8d2a83e892df2p-3, 0x1.4a450180e4a75p-3},
        {-0x1.4a450180e4a75p-3, -0x1.afee691e8ffe3p-3},
        {0x1.afee691e8ffe3p-4, -0x1.1924c35d0bb1bp-4},
        {0x1.76dbaf26ba372p-6, 0x1.2cc9e842c9028p-5},
        {-0x1.2cc9e842c9137p-7, 0x1.2f6d9e8f90e57p-8},
        {-0x1.e57c30e58811fp-11, -0x1.e2c0ceeabb842p-10},
        {0x1.41d5df474bc71p-12, -0x1.fdb5fbbe734dap-14},
        {0x1.23436afbde45ap-16, 0x1.664f9f1d05e29p-15},
        {-0x1.664f9f62a46bap-18, 0x1.cba95b7101791p-20},
        {-0x1.98958b8e68b42p-23, -0x1.32412b4a0a5dcp-21},
        {0x1.ea025aa06815ap-25, -0x1.04d075eeba3f5p-26},
        {0x1.79c66682c42e5p-30, 0x1.5360d5fc265bcp-28},
        {-0x1.c4d39f25cf572p-32, 0x1.9757ae7a25432p-34},
    },
    {
        // [10, 11)
        {-0x1.e4a7cefefc5fap-3, -0x1.42f83b8654106p-4},
        {0x1.42f83b8654105p-4, -0x1.d546a79710c05p-3},
        {0x1.d546a79710c05p-4, 0x1.996d16fd05cd9p-5},
        {-0x1.10f364a8ae67cp-6, 0x1.265d1bfbbe9d8p-5},
        {-0x1.265d1bfbbea9dp-7, -0x1.3e74c03b2104ap-8},
        {0x1.fd8799f7afb1cp-11, -0x1.b0d9af52c2091p-10},
        {0x1.20911f8c9b8b0p-12, 0x1.7270e82dfc145p-13},
        {-0x1.a75c762bc6314p-16, 0x1.2b969e4bdc102p-15},
        {-0x1.2b969e7e5c03cp-18, -0x1.b827e310f4c0bp-19},
        {0x1.873e69f6b6341p-22, -0x1.e3f5a36db515fp-22},
        {0x1.832b42eae9b8ep-25, 0x1.3c8502d2cdfd6p-25},
        {-0x1.ca03e92f7090ap-29, 0x1.fff9241579e96p-29},
        {-0x1.558c9beaeb9c7p-32, -0x1.3037d86fa5cd9p-32},
    },
    {
        // [11, 12)
        {-0x1.151c4e695bae6p-4, -0x1.d3b82b96e7bd5p-3},
        {0x1.d3b82b96e7bd4p-3, -0x1.87893fbf9e68ep-5},
        {0x1.87893fbf9e68ep-6, 0x1.d8b1c6c72d6c6p-4},
        {-0x1.3b212f2f7385ep-5, 0x1.2a368a426760cp-8},
        {-0x1.2a368a426749bp-10, -0x1.3712753523478p-7},
        {0x1.f1b721ee3fea1p-10, -0x1.29f0150b2fd73p-14},
        {0x1.8d401c0e2592fp-17, 0x1.40ffdb1f0fc48p-12},
        {-0x1.6edb42ee7cb44p-15, -0x1.688a12ee8c44fp-20},
        {0x1.688a146a3a5a8p-23, -0x1.5e61ff57c64c3p-18},
        {0x1.37727e72c7e11p-21, 0x1.ae90e763c158ap-25},
        {-0x1.5874950d6628ep-28, 0x1.d96aad9412057p-25},
        {-0x1.569bb50c9a81ep-28, -0x1.69be00d5917a0p-31},
        {0x1.e2c3295403a32p-35, -0x1.b1dabfa6566e8p-32},
    },
    {
        // [12, 13)
        {0x1.2cd18c19effe0p-3, -0x1.52e92c46b451fp-3},
        {0x1.52e92c46b451ep-3, 0x1.47ee70ec64d15p-3},
        {-0x1.47ee70ec64d16p-4, 0x1.3681ddbc8e6dbp-4},
        {-0x1.9e027cfb687e4p-6, -0x1.d04da0dfe9872p-6},
        {0x1.d04da0dfe9a54p-8, -0x1.725ee88485b63p-8},
        {0x1.284bed36a9572p-10, 0x1.7ff9884aed58ep-10},
        {-0x1.fff76064276c8p-13, 0x1.5b6bc6b5d2b7ap-13},
        {-0x1.8d0d74d8da8b1p-16, -0x1.275df376fd3eep-15},
        {0x1.275df3b4fc1adp-18, -0x1.5aa4288630ce0p-19},
        {0x1.341f3f5234c20p-22, 0x1.0487d3437281fp-21},
        {-0x1.a0d9c03b80aa5p-25, 0x1.aef0f8c319682p-26},
        {-0x1.37fb88d046095p-29, -0x1.282443e6e509cp-28},
        {0x1.8b247e0cec501p-32, -0x1.6de1cbbc52aaep-33},
    },
    {
        // [13, 14)
        {0x1.b84c3d639ae97p-3, 0x1.37b32624a6865p-5},
        {-0x1.37b32624a6864p-5, 0x1.b2868d467b623p-3},
        {-0x1.b2868d467b623p-4, -0x1.b6bce2ee88da3p-6},
        {0x1.247dec9f05b70p-7, -0x1.19216685df722p-5},
        {0x1.19216685df7fep-7, 0x1.702fd985b2ae9p-9},
        {-0x1.268cae042f6c3p-11, 0x1.adeda1c013b8ep-10},
        {-0x1.1e9e6bd57fcd3p-12, -0x1.ca0590c74c8f4p-14},
        {0x1.05ba08f2b8345p-16, -0x1.359482bcf3f30p-15},
        {0x1.359482f57f392p-18, 0x1.20f0a9b66f278p-19},
        {-0x1.00d4db50e40b8p-22, 0x1.027fcdd821fbfp-21},
        {-0x1.9d99addedc828p-25, -0x1.b49f97a394baep-26},
        {0x1.3bd6c59d0cf70p-29, -0x1.18bec66eabf05p-28},
        {0x1.7696b63037df9p-32, 0x1.b48b3be938e4ap-33},
    },
    {
        // [14, 15)
        {0x1.669572909861ap-4, 0x1.8c24bf21d2a00p-3},
        {-0x1.8c24bf21d29ffp-3, 0x1.2ff17b831a39ep-4},
        {-0x1.2ff17b831a39ep-5, -0x1.94bd7d14391c3p-4},
        {0x1.0dd3a8b825fc1p-5, -0x1.47a927724b090p-7},
        {0x1.47a927724b0aep-9, 0x1.0f766520eb9f7p-7},
        {-0x1.b257083451571p-10, 0x1.918d2c3d0107bp-12},
        {-0x1.0bb372d35a041p-14, -0x1.1f1f9af676f38p-12},
        {0x1.48241e34cadb1p-15, -0x1.b810029603d2fp-18},
        {0x1.b81002a56d813p-21, 0x1.4190e2b0f1f9dp-18},
        {-0x1.1dd51b4ac8efdp-21, 0x1.034276b0924f4p-24},
        {-0x1.9ed0d94de3c87p-28, -0x1.bc890ba61141cp-25},
        {0x1.41ad26ce83af6p-28, -0x1.5c956db631b04p-32},
        {0x1.d0ebc5c025d40p-36, 0x1.9f393390199bcp-32},
    },
    {
        // [15, 16)
        {-0x1.bf68a3956256bp-4, 0x1.5673dd2891360p-3},
        {-0x1.5673dd289135fp-3, -0x1.eb989f167d555p-4},
        {0x1.eb989f167d556p-5, -0x1.452b540ae722cp-4},
        {0x1.b18f1ab93413dp-6, 0x1.60ba9641e16fap-6},
        {-0x1.60ba9641e1893p-8, 0x1.95f6c6690a1cep-8},
        {-0x1.44c56b8706347p-10, -0x1.297063d369aacp-10},
        {0x1.8c95da6f6e157p-13, -0x1.90e160c0b478ap-13},
        {0x1.ca2624b88789fp-16, 0x1.d493894678e19p-16},
        {-0x1.d49389afa103ap-19, 0x1.a4fe0c637bf44p-19},
        {-0x1.7635f829404f1p-22, -0x1.a79a2a7518af8p-22},
        {0x1.52e2190921635p-25, -0x1.1235c17a0448ep-25},
        {0x1.8cf495373c8ccp-29, 0x1.ec7cebbf7a7d6p-29},
        {-0x1.48919796f5b6ep-32, 0x1.e53835fa8f4d3p-33},
    },
    {
        // [16, 17)
        {-0x1.92300a6dd64b9p-3, -0x1.79c3757b500b0p-8},
        {0x1.79c3757b500a8p-8, -0x1.9178e1f6d0cf6p-3},
        {0x1.9178e1f6d0cf7p-4, 0x1.20bf46d3178ffp-7},
        {-0x1.80ff09197448bp-9, 0x1.083a24bc295b7p-5},
        {-0x1.083a24bc2969dp-7, -0x1.3ba1d96766f83p-10},
        {0x1.f902f5714feb1p-13, -0x1.9cf7a8639a7d1p-10},
        {0x1.134fc597db066p-12, 0x1.c653af6a550f3p-15},
        {-0x1.039d8802b2909p-17, 0x1.3098b09ad53bap-15},
        {-0x1.3098b0d6094ddp-18, -0x1.3c690392d3f48p-20},
        {0x1.193f922daa214p-23, -0x1.045e3fa976d96p-21},
        {0x1.a0973581a62edp-25, 0x1.01607bd1a1dc2p-26},
        {-0x1.743cf23fc6559p-30, 0x1.20ba94b37c99cp-28},
        {-0x1.813ef00675556p-32, -0x1.106889ce3ab99p-33},
    },
    {
        // [17, 18)
        {-0x1.a65716c450dd6p-4, -0x1.4eaf21019353dp-3},
        {0x1.4eaf21019353cp-3, -0x1.801730407a8aap-4},
        {0x1.801730407a8aap-5, 0x1.5890b5660d0c4p-4},
        {-0x1.cb6b9c88113bep-6, 0x1.c89aabe3886c4p-7},
        {-0x1.c89aabe388798p-9, -0x1.d3b527011a42bp-8},
        {0x1.762a859a27cdbp-10, -0x1.3f7da0d595d11p-11},
        {0x1.a9fcd6723958cp-14, 0x1.f656390cbc778p-13},
        {-0x1.1f0cb25365c14p-15, 0x1.a2876f8d880cdp-17},
        {-0x1.a2876fc406e13p-20, -0x1.1e327afbf808bp-18},
        {0x1.fcc9a7a565463p-22, -0x1.3b42957b3e06cp-23},
        {0x1.f86ae9a603173p-27, 0x1.928fa377b7a9dp-25},
        {-0x1.234773c3579f9p-28, 0x1.32099db2001a1p-30},
        {-0x1.984d67c9e5fa0p-34, -0x1.7e1535ebcf3b0p-32},
    },
    {
        // [18, 19)
        {0x1.3c112e0695b83p-4, -0x1.554404920d38dp-3},
        {0x1.554404920d38cp-3, 0x1.60f5f03fe341cp-4},
        {-0x1.60f5f03fe341dp-5, 0x1.4abaa5cd0be73p-4},
        {-0x1.b8f8dd1165154p-6, -0x1.019fea9049a53p-6},
        {0x1.019fea9049b9dp-8, -0x1.a76d6a60e369fp-8},
        {0x1.52bdeeb3ab20ap-10, 0x1.bac02ded3ae2ap-11},
        {-0x1.272ac948fdedap-13, 0x1.ae3239b0e966ap-13},
        {-0x1.eba71c87e811cp-16, -0x1.63f49c038da00p-16},
        {0x1.63f49c586a754p-19, -0x1.d15dacb2ac977p-19},
        {0x1.9da737432aedfp-22, 0x1.48a7d09149c53p-22},
        {-0x1.06ecf248f9782p-25, 0x1.37f11d0e2fd41p-25},
        {-0x1.c3850a803a6d1p-29, -0x1.85fa1d9ac586fp-29},
        {0x1.042e5cf628432p-32, -0x1.1b5da459c3ae6p-32},
    },
    {
        // [19, 20)
        {0x1.6e4aea4f3742ep-3, -0x1.560cc7616e9edp-6},
        {0x1.560cc7616e9eep-6, 0x1.707c3a5b53de2p-3},
        {-0x1.707c3a5b53de3p-4, 0x1.7bf430e4250e9p-8},
        {-0x1.fa9aebdadc7f3p-10, -0x1.ea567f8a585ecp-6},
        {0x1.ea567f8a587b9p-8, -0x1.aab6e815de5d6p-14},
        {0x1.555f2014dcf47p-16, 0x1.847128f3684fcp-10},
        {-0x1.02f61b4d0eec7p-12, -0x1.223b0f12b5866p-17},
        {0x1.4bb132e93e470p-20, -0x1.22fc0670425bbp-15},
        {0x1.22fc06ab7eadap-18, 0x1.780c97ce38cf5p-22},
        {-0x1.4e41ad637b406p-25, 0x1.f992f647ad8cdp-22},
        {-0x1.9475fb20e71d1p-25, -0x1.8eb53bb9ec4bap-28},
        {0x1.200b970b6ad61p-31, -0x1.1cbbe8e56f294p-28},
        {0x1.7beb6a0c78494p-32, 0x1.ec8c5134f71b9p-35},
    },
    {
        // [20, 21)
        {0x1.d76fe90289667p-4, 0x1.170cb2adbd0e1p-3},
        {-0x1.170cb2adbd0e1p-3, 0x1.bc3679eb57bc7p-4},
        {-0x1.bc3679eb57bc8p-5, -0x1.21385548c43a4p-4},
        {0x1.81a071b65ad31p-6, -0x1.1402007782112p-6},
        {0x1.14020077821c6p-8, 0x1.8c24e2c972010p-8},
        {-0x1.3cea4f0743f25p-10, 0x1.9769156c18165p-11},
        {-0x1.0f9b639d7d6d9p-13, -0x1.ae3dd36a1accdp-13},
        {0x1.ebb45e556fc4dp-16, -0x1.1bd9d1c6c49ddp-16},
        {0x1.1bd9d1f51f589p-19, 0x1.f07b902a27258p-19},
        {-0x1.b94fba4fafd72p-22, 0x1.ca3f7a1e58e3cp-23},
        {-0x1.6e9980e67b48bp-26, -0x1.61d95ffbd8a7dp-25},
        {0x1.0003fb69abfa5p-28, -0x1.dfa2e703c3575p-30},
        {0x1.3ff8dee1ef3e8p-33, 0x1.5445b7ffe693bp-32},
    },
    {
        // [21, 22)
        {-0x1.90eee7a5df2ecp-5, 0x1.4f91ae3f5377ep-3},
        {-0x1.4f91ae3f5377dp-3, -0x1.cf5d5b6a36273p-5},
        {0x1.cf5d5b6a36275p-6, -0x1.49748523fe7a7p-4},
        {0x1.b74606daa8818p-6, 0x1.5c417ccf67f64p-7},
        {-0x1.5c417ccf68159p-9, 0x1.ac6df396b93f7p-8},
        {-0x1.56be5c7850aeap-10, -0x1.334280e8c80bap-11},
        {0x1.99ae0136a2e58p-14, -0x1.bb0578be9bcbcp-13},
        {0x1.fa4f6484a99ecp-16, 0x1.fa649019ab649p-17},
        {-0x1.fa64909a8ff0ap-20, 0x1.e8512667bb063p-19},
        {-0x1.b20dbcd7aed01p-22, -0x1.de9831a7859bdp-23},
        {0x1.7ee09a4a863cap-26, -0x1.4d927f6d2a3a6p-25},
        {0x1.e2c908789b801p-29, 0x1.223543a7ba5f5p-29},
        {-0x1.833e0fe3ae4ccp-33, 0x1.348e879220cdep-32},
    },
    {
        // [22, 23)
        {-0x1.4ad5a654f5590p-3, 0x1.623d1dcbbba43p-5},
        {-0x1.623d1dcbbba43p-5, -0x1.4ec5431b7d1f1p-3},
        {0x1.4ec5431b7d1f2p-4, -0x1.260634927c317p-6},
        {0x1.88084618a5955p-8, 0x1.c0eeb9beb9996p-6},
        {-0x1.c0eeb9beb9b54p-8, 0x1.36d9b8d7c46f7p-10},
        {-0x1.f15c5af2cc0aap-13, -0x1.6705cd848b684p-10},
        {0x1.deb2675b9ff8fp-13, -0x1.ed3c9a62ff029p-16},
        {0x1.19d97cbd630ffp-18, 0x1.0fded952edfd1p-15},
        {-0x1.0fded98c3bfd0p-18, 0x1.7aaf486063e7cp-22},
        {-0x1.509ba1a8671c4p-25, -0x1.dde11f39f73e4p-22},
        {0x1.7e4e1873f5a6bp-25, -0x1.268f38781b744p-29},
        {0x1.abe3899c5111dp-33, 0x1.10502abe3d092p-28},
        {-0x1.6b5978016ee43p-32, 0x1.1f690ac762f41p-38},
    },
    {
        // [23, 24)
        {-0x1.fb9c2b59a3d08p-4, -0x1.c66f7697126efp-4},
        {0x1.c66f7697126edp-4, -0x1.e845b95e1adc2p-4},
        {0x1.e845b95e1adc2p-5, 0x1.da63dbab9b5d9p-5},
        {-0x1.3c42927267739p-6, 0x1.36ecc321199ebp-6},
        {-0x1.36ecc32119adap-8, -0x1.47a0da5a3e0e2p-8},
        {0x1.061a4847f1655p-10, -0x1.d813bd8497dccp-11},
        {0x1.3ab7d3adda736p-13, 0x1.67425f3e34c67p-13},
        {-0x1.9a94fe46434fap-16, 0x1.53598ee7c6046p-16},
        {-0x1.53598f253ef16p-19, -0x1.a2f7a09cb1861p-19},
        {0x1.7468e6cf2f091p-22, -0x1.1b417c3fb4533p-22},
        {0x1.c53600e10da3ep-26, 0x1.2df06cc8c4165p-25},
        {-0x1.b4e3e490738b4p-29, 0x1.32f18adfde095p-29},
        {-0x1.998ae8a9e68a7p-33, -0x1.259e92d0663ebp-32},
    },
    {
        // [24, 25)
        {0x1.84423db8c3c4ep-6, -0x1.4596793c45b3ap-3},
        {0x1.4596793c45b39p-3, 0x1.ee92b8e69162bp-6},
        {-0x1.ee92b8e69162dp-7, 0x1.4285a4125f56ep-4},
        {-0x1.ae07856dd450bp-6, -0x1.8e96ecd8181cep-8},
        {0x1.8e96ecd818485p-10, -0x1.a7da8f357858cp-8},
        {0x1.53153f5db39aap-10, 0x1.7301741cbb455p-12},
        {-0x1.eeac9ad1565adp-15, 0x1.bb843511d866fp-13},
        {-0x1.fae03bb5c4423p-16, -0x1.3f3ce345f9787p-17},
        {0x1.3f3ce39f5257dp-20, -0x1.ef2313db325bcp-19},
        {0x1.b81d9c9a3896ep-22, 0x1.38e0255ee0dc6p-23},
        {-0x1.f49a743a216fap-27, 0x1.56b5343a1534dp-25},
        {-0x1.eff99618e11b7p-29, -0x1.8773b1600971fp-30},
        {0x1.052cbd0deea3dp-33, -0x1.412813e7c4816p-32},
    },
};

// From 25 on: the Hankel expansions (Abramowitz & Stegun 9.2.5, 9.2.9-10)
//   J_n = sqrt(2/(pi x)) (P_n cos(x - (2n+1) pi/4) - Q_n sin(x - (2n+1) pi/4)),
// P_n = sum p_k / x^2k, Q_n = 1/x sum q_k / x^2k. For real x the error does not
// exceed the first omitted term, under 5e-18 at x = 25 after these ten.
constexpr double kP0[10] = {0x1.0000000000000p+0,  -0x1.2000000000000p-4,  0x1.cb60000000000p-4,
                            -0x1.251ee80000000p-1, 0x1.84bd1aa980000p+2,   -0x1.b8118d37ff700p+6,
                            0x1.7bc2e57729724p+11, -0x1.d0366d1f2a1fcp+16, 0x1.7da65df946f8bp+22,
                            -0x1.9635110813867p+28};
constexpr double kQ0[10] = {-0x1.0000000000000p-3,  0x1.2c00000000000p-4,  -0x1.d11e000000000p-3,
                            0x1.ba4c598000000p+0,   -0x1.8616a64f6c000p+4, 0x1.13aafea4e5774p+9,
                            -0x1.1d47059b0d98ap+14, 0x1.96ab69ba805e8p+19, -0x1.7e002ac418369p+25,
                            0x1.c951379875fb6p+31};
constexpr double kP1[10] = {0x1.0000000000000p+0,   0x1.e000000000000p-4,  -0x1.2750000000000p-3,
                            0x1.5a6a580000000p-1,   -0x1.b8920d2680000p+2, 0x1.e6643dc4a1100p+6,
                            -0x1.9cc8b6a2ea449p+11, 0x1.f29945cc23c35p+16, -0x1.9645bee011be7p+22,
                            0x1.ad6b4c84e170ep+28};
constexpr double kQ1[10] = {0x1.8000000000000p-2,  -0x1.a400000000000p-4,  0x1.1c3d000000000p-2,
                            -0x1.fe58188000000p+0, 0x1.b3fb3258c4000p+4,   -0x1.2dec0ab499cbcp+9,
                            0x1.341980ef2329fp+14, -0x1.b2b73c0dfbfb1p+19, 0x1.9526f70e0a2a6p+25,
                            -0x1.e2097fca372b9p+31};

// Taylor coefficients of sin and cos beyond the leading terms, good on
// |r| <= pi/4 to under 1e-19.
constexpr double kSin[8] = {-0x1.5555555555555p-3,  0x1.1111111111111p-7,   -0x1.a01a01a01a01ap-13,
                            0x1.71de3a556c734p-19,  -0x1.ae64567f544e4p-26, 0x1.6124613a86d09p-33,
                            -0x1.ae7f3e733b81fp-41, 0x1.952c77030ad4ap-49};
constexpr double kCos[7] = {0x1.5555555555555p-5,   -0x1.6c16c16c16c17p-10, 0x1.a01a01a01a01ap-16,
                            -0x1.27e4fb7789f5cp-22, 0x1.1eed8eff8d898p-29,  -0x1.93974a8c07c9dp-37,
                            0x1.ae7f3e733b81fp-45};

// pi/4 in three parts: the first two have at most 32 significant bits, so
// k * part is exact for odd k below 2^21, which bounds the reduction.
constexpr double kPiQuarter1 = 0x1.921fb54400000p-1;
constexpr double kPiQuarter2 = 0x1.0b4611a600000p-35;
constexpr double kPiQuarter3 = 0x1.3198a2e037073p-70;
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
constexpr double kReductionLimit = 1e6;

template <int N>
inline double Horner(double u, const double (&c)[N]) {
    double s = c[N - 1];
    for (int k = N - 2; k >= 0; --k) s = s * u + c[k];
    return s;
}

// x >= kAsymptoticFrom (and below kReductionLimit).
void Asymptotic(double x, double& j0x, double& j1x) {
    // x = k pi/4 + r with k = 2n + 1 odd, so x - pi/4 = n pi/2 + r; r in two
    // parts keeps the phase exact to well below an ulp near the zeros.
    const int n = static_cast<int>(x * kTwoOverPi);
    const double k = 2.0 * n + 1;
    const double w = x - k * kPiQuarter1;  // exact: both terms within a factor 2
    const double b = k * kPiQuarter2;      // exact
    const double rh = w - b;
    const double bv = w - rh;
    const double rl = ((w - (rh + bv)) + (bv - b)) - k * kPiQuarter3;
    const double r2 = rh * rh;
    const double s = rh + rh * r2 * Horner(r2, kSin);
    const double c = (1 - 0.5 * r2) + r2 * r2 * Horner(r2, kCos);
    const double sr = s + rl * c;
    const double cr = c - rl * s;
    // cos and sin of x - pi/4 from the quadrant n mod 4.
    double cp, sp;
    switch (n & 3) {
        case 0:
            cp = cr;
            sp = sr;
            break;
        case 1:
            cp = -sr;
            sp = cr;
            break;
        case 2:
            cp = -cr;
            sp = -sr;
            break;
        default:
            cp = sr;
            sp = -cr;
            break;
    }
    const double z = 1 / x;
    const double u = z * z;
    const double p0 = Horner(u, kP0), q0 = z * Horner(u, kQ0);
    const double p1 = Horner(u, kP1), q1 = z * Horner(u, kQ1);
    const double amp = std::sqrt(kTwoOverPi * z);
    j0x = amp * (p0 * cp - q0 * sp);
    // x - 3pi/4 = (x - pi/4) - pi/2: its cosine is sp, its sine -cp.
    j1x = amp * (p1 * sp + q1 * cp);
}

}  // namespace

void BesselJ0J1(double x, double& j0x, double& j1x) {
    const double ax = std::fabs(x);
    double a0, a1;
    if (ax < 1) {
        const double y = 0.25 * ax * ax;
        a0 = Horner(y, kSeries0);
        a1 = 0.5 * ax * Horner(y, kSeries1);
    } else if (ax < kAsymptoticFrom) {
        const int i = static_cast<int>(ax);
        const double t = ax - (i + 0.5);  // exact
        const auto& c = kPiece[i - 1];
        a0 = c[12][0];
        a1 = c[12][1];
        for (int k = 11; k >= 0; --k) {
            a0 = a0 * t + c[k][0];
            a1 = a1 * t + c[k][1];
        }
    } else if (ax < kReductionLimit) {
        Asymptotic(ax, a0, a1);
    } else {
        // Far out, or not finite: the C library reduces the argument fully.
        j0x = ::j0(x);
        j1x = ::j1(x);
        return;
    }
    j0x = a0;
    j1x = x < 0 ? -a1 : a1;
}
