/*
 * Decrypts AES-128 CBC data and computes CMACs over Qt devices, using lookup tables built at
 * compile time. A key is first expanded into a schedule; the block routines then combine four
 * big-endian column words with table entries and round keys. EncryptBlock and the CMAC routines
 * take the encryption schedule, while DecryptBlock needs the inverted one. The stream functions
 * that take a key expand it, hand over to their Core counterparts and wipe the schedule on the way
 * out, also when an EAESError passes through.
 */
#include "scan/AES.h"

#include <cstring>
#include <string.h>

namespace {

// ---- Tables, computed by the compiler -------------------------------------

constexpr uint8_t Times_Two(uint8_t x) { return uint8_t((x << 1) ^ ((x & 0x80) ? 0x1B : 0x00)); }

// Shift-and-add product in GF(2^8), where adding is XOR and Times_Two keeps the result in a byte:
// 0x80 times 3 takes 0x80, doubles it to 0x1B and gives 0x80 ^ 0x1B = 0x9B.
constexpr uint8_t Multiply(uint8_t a, uint8_t b)
{
    uint8_t product = 0;
    while (b) {
        if (b & 1)
            product ^= a;
        a = Times_Two(a);
        b >>= 1;
    }
    return product;
}

constexpr uint8_t Rotate_Byte(uint8_t x, int n) { return uint8_t((x << n) | (x >> (8 - n))); }

// The zero case is separate because shifting a 32-bit word by 32 is undefined; Make_Tables asks
// for it with row 0.
constexpr uint32_t Rotate_Right(uint32_t w, int n) { return n == 0 ? w : (w >> n) | (w << (32 - n)); }

struct Cipher_Tables {
    uint8_t S[256];  // S-box
    uint8_t Inv_S[256];  // inverse S-box
    uint32_t Te[4][256];  // SubBytes and MixColumns of one byte, rotated per row
    uint32_t Td[4][256];  // InvSubBytes and InvMixColumns of one byte, rotated per row
};

constexpr Cipher_Tables Make_Tables()
{
    Cipher_Tables t{};
    // S-box: multiplicative inverse in GF(2^8) followed by the affine map.
    // p walks the powers of the generator 3 and q those of its inverse, so
    // q is always the inverse of p.
    uint8_t p = 1, q = 1;
    // The powers of 3 visit the 255 nonzero bytes once each before returning to 1. The test stands
    // at the end because p also starts at 1.
    do {
        p = uint8_t(p ^ Times_Two(p));
        // These steps divide q by 3. In the first pass p becomes 3 while q goes 1, 3, 0x0F, 0xFF
        // and, after the XOR with 0x09, 0xF6; the affine map then gives S[3] = 0x7B.
        q = uint8_t(q ^ (q << 1));
        q = uint8_t(q ^ (q << 2));
        q = uint8_t(q ^ (q << 4));
        if (q & 0x80)
            q ^= 0x09;
        const uint8_t s =
            uint8_t(q ^ Rotate_Byte(q, 1) ^ Rotate_Byte(q, 2) ^ Rotate_Byte(q, 3) ^ Rotate_Byte(q, 4) ^ 0x63);
        t.S[p] = s;
    } while (p != 1);
    // Zero has no inverse and p never reaches it, so its entry is the affine constant alone.
    t.S[0] = 0x63;
    // S must be complete here. It is a permutation, so each entry of Inv_S is written exactly
    // once.
    for (int x = 0; x < 256; ++x)
        t.Inv_S[t.S[x]] = uint8_t(x);

    for (int x = 0; x < 256; ++x) {
        const uint8_t s = t.S[x];
        // The bytes are the column a row 0 input contributes to MixColumns: factors 2, 1, 1, 3
        // from the top. For x = 0, s is 0x63 and e is 0xC66363A5.
        const uint32_t e = (uint32_t(Multiply(s, 2)) << 24) | (uint32_t(s) << 16) | (uint32_t(s) << 8) | Multiply(s, 3);
        const uint8_t v = t.Inv_S[x];
        const uint32_t d = (uint32_t(Multiply(v, 14)) << 24) | (uint32_t(Multiply(v, 9)) << 16) |
                           (uint32_t(Multiply(v, 13)) << 8) | Multiply(v, 11);
        // An input byte from row r contributes the same column moved down by r rows, hence the
        // rotation by 8 * r bits.
        for (int r = 0; r < 4; ++r) {
            t.Te[r][x] = Rotate_Right(e, 8 * r);
            t.Td[r][x] = Rotate_Right(d, 8 * r);
        }
    }
    return t;
}

constexpr Cipher_Tables Tables = Make_Tables();
static_assert(Tables.S[0x00] == 0x63 && Tables.S[0x53] == 0xED && Tables.S[0xFF] == 0x16);

// ---- Rounds ---------------------------------------------------------------

uint32_t Load_Word(const uint8_t* b)
{
    return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | b[3];
}

void Store_Word(uint32_t w, uint8_t* b)
{
    b[0] = uint8_t(w >> 24);
    b[1] = uint8_t(w >> 16);
    b[2] = uint8_t(w >> 8);
    b[3] = uint8_t(w);
}

uint32_t Sub_Word(uint32_t w)
{
    return (uint32_t(Tables.S[w >> 24]) << 24) | (uint32_t(Tables.S[(w >> 16) & 0xFF]) << 16) |
           (uint32_t(Tables.S[(w >> 8) & 0xFF]) << 8) | Tables.S[w & 0xFF];
}

// One column of a full round: a, b, c, d are the state words whose bytes of
// rows 0, 1, 2, 3 meet in this column after (Inv)ShiftRows.
inline uint32_t Round_Column(const uint32_t (&T)[4][256], uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t key)
{
    return T[0][a >> 24] ^ T[1][(b >> 16) & 0xFF] ^ T[2][(c >> 8) & 0xFF] ^ T[3][d & 0xFF] ^ key;
}

// The last round has no MixColumns, so it uses the plain S-box, or its inverse, and puts the four
// bytes together by shifting.
inline uint32_t Last_Column(const uint8_t (&S)[256], uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t key)
{
    return ((uint32_t(S[a >> 24]) << 24) | (uint32_t(S[(b >> 16) & 0xFF]) << 16) | (uint32_t(S[(c >> 8) & 0xFF]) << 8) |
            S[d & 0xFF]) ^
           key;
}

// Wipes key material the compiler may not skip.
void Wipe(void* p, size_t n) { explicit_bzero(p, n); }

// Holds a reference, so it must be declared after the schedule: it is then destroyed first and
// wipes memory that still exists, on a normal return as well as on an exception.
struct Schedule_Wiper {
    TAES_Expanded_Key& Schedule;
    ~Schedule_Wiper() { Wipe(&Schedule, sizeof Schedule); }
};

void Read_Block(QIODevice& Source, TAES_Block& Block)
{
    if (Source.read(reinterpret_cast<char*>(Block.data()), 16) != 16)
        throw EAESError("Stream read error");
}

}  // namespace

void ExpandKeyForEncryption(const TAES_Key& Key, TAES_Expanded_Key& Schedule)
{
    uint32_t* w = Schedule.Words;
    for (int k = 0; k < 4; ++k)
        w[k] = Load_Word(&Key[4 * k]);
    uint8_t rcon = 0x01;
    for (int k = 4; k < 44; ++k) {
        uint32_t t = w[k - 1];
        // Every fourth word starts a new round key: the previous word is rotated left by one byte,
        // substituted and XORed with the round constant in its top byte. The constant doubles in
        // GF(2^8), so after 0x80 come 0x1B and 0x36.
        if (k % 4 == 0) {
            t = Sub_Word((t << 8) | (t >> 24)) ^ (uint32_t(rcon) << 24);
            rcon = Times_Two(rcon);
        }
        w[k] = w[k - 4] ^ t;
    }
}

// Works in place and must run once only on an encryption schedule. Words 0 to 3 and 40 to 43 stay
// unchanged because those round keys are added outside the rounds that mix columns.
void InvertKeySchedule(TAES_Expanded_Key& Schedule)
{
    // InvMixColumns of a word: InvSubBytes of SubBytes is the identity, so the
    // decryption tables applied to S-box outputs give InvMixColumns alone.
    for (int k = 4; k < 40; ++k) {
        const uint32_t w = Schedule.Words[k];
        Schedule.Words[k] = Tables.Td[0][Tables.S[w >> 24]] ^ Tables.Td[1][Tables.S[(w >> 16) & 0xFF]] ^
                            Tables.Td[2][Tables.S[(w >> 8) & 0xFF]] ^ Tables.Td[3][Tables.S[w & 0xFF]];
    }
}

void ExpandKeyForDecryption(const TAES_Key& Key, TAES_Expanded_Key& Schedule)
{
    ExpandKeyForEncryption(Key, Schedule);
    InvertKeySchedule(Schedule);
}

// All of In is loaded before Out is written, so both may be the same block.
void EncryptBlock(const TAES_Block& In, const TAES_Expanded_Key& Schedule, TAES_Block& Out)
{
    const uint32_t* rk = Schedule.Words;
    uint32_t s0 = Load_Word(&In[0]) ^ rk[0];
    uint32_t s1 = Load_Word(&In[4]) ^ rk[1];
    uint32_t s2 = Load_Word(&In[8]) ^ rk[2];
    uint32_t s3 = Load_Word(&In[12]) ^ rk[3];
    for (int round = 1; round < 10; ++round) {
        rk += 4;
        // ShiftRows is done by the choice of words: row r of a column comes from the column r
        // places to the right, wrapping around.
        const uint32_t t0 = Round_Column(Tables.Te, s0, s1, s2, s3, rk[0]);
        const uint32_t t1 = Round_Column(Tables.Te, s1, s2, s3, s0, rk[1]);
        const uint32_t t2 = Round_Column(Tables.Te, s2, s3, s0, s1, rk[2]);
        const uint32_t t3 = Round_Column(Tables.Te, s3, s0, s1, s2, rk[3]);
        s0 = t0, s1 = t1, s2 = t2, s3 = t3;
    }
    rk += 4;
    Store_Word(Last_Column(Tables.S, s0, s1, s2, s3, rk[0]), &Out[0]);
    Store_Word(Last_Column(Tables.S, s1, s2, s3, s0, rk[1]), &Out[4]);
    Store_Word(Last_Column(Tables.S, s2, s3, s0, s1, rk[2]), &Out[8]);
    Store_Word(Last_Column(Tables.S, s3, s0, s1, s2, rk[3]), &Out[12]);
}

void DecryptBlock(const TAES_Block& In, const TAES_Expanded_Key& Schedule, TAES_Block& Out)
{
    // Decryption starts with the last round key and walks back to the first.
    const uint32_t* rk = Schedule.Words + 40;
    uint32_t s0 = Load_Word(&In[0]) ^ rk[0];
    uint32_t s1 = Load_Word(&In[4]) ^ rk[1];
    uint32_t s2 = Load_Word(&In[8]) ^ rk[2];
    uint32_t s3 = Load_Word(&In[12]) ^ rk[3];
    for (int round = 1; round < 10; ++round) {
        rk -= 4;
        // Here the words run the other way, since InvShiftRows takes row r from the column r
        // places to the left.
        const uint32_t t0 = Round_Column(Tables.Td, s0, s3, s2, s1, rk[0]);
        const uint32_t t1 = Round_Column(Tables.Td, s1, s0, s3, s2, rk[1]);
        const uint32_t t2 = Round_Column(Tables.Td, s2, s1, s0, s3, rk[2]);
        const uint32_t t3 = Round_Column(Tables.Td, s3, s2, s1, s0, rk[3]);
        s0 = t0, s1 = t1, s2 = t2, s3 = t3;
    }
    rk -= 4;
    Store_Word(Last_Column(Tables.Inv_S, s0, s3, s2, s1, rk[0]), &Out[0]);
    Store_Word(Last_Column(Tables.Inv_S, s1, s0, s3, s2, rk[1]), &Out[4]);
    Store_Word(Last_Column(Tables.Inv_S, s2, s1, s0, s3, rk[2]), &Out[8]);
    Store_Word(Last_Column(Tables.Inv_S, s3, s2, s1, s0, rk[3]), &Out[12]);
}

TAES_Block XorBlock(const TAES_Block& A, const TAES_Block& B)
{
    TAES_Block r;
    for (int k = 0; k < 16; ++k)
        r[k] = uint8_t(A[k] ^ B[k]);
    return r;
}

// Byte 0 is the most significant, so each byte takes in the top bit of its successor: 0x01, 0x80
// begins the result with 0x03. The top bit of byte 0 is dropped, and callers must test it
// beforehand.
TAES_Block ShiftBlockLeft(const TAES_Block& Block)
{
    TAES_Block r;
    for (int k = 0; k < 16; ++k)
        r[k] = uint8_t((Block[k] << 1) | (k < 15 ? Block[k + 1] >> 7 : 0));
    return r;
}

// Used must stay below 16 to leave room for the 0x80 marker. With 0, Part is not read.
TAES_Block CmacPadBlock(const uint8_t* Part, int Used)
{
    TAES_Block r{};
    if (Used > 0)
        std::memcpy(r.data(), Part, size_t(Used));
    r[Used] = 0x80;
    return r;
}

void CmacSubkeys(const TAES_Expanded_Key& Schedule, TAES_Block& K1, TAES_Block& K2)
{
    const TAES_Block zero{};
    TAES_Block L;
    EncryptBlock(zero, Schedule, L);
    K1 = ShiftBlockLeft(L);
    // Doubling in GF(2^128): when the shift drops a 1 bit, 0x87 is folded into the last byte. The
    // test reads L because K1 no longer holds that bit.
    if (L[0] & 0x80)
        K1[15] ^= 0x87;
    K2 = ShiftBlockLeft(K1);
    if (K1[0] & 0x80)
        K2[15] ^= 0x87;
    Wipe(L.data(), L.size());
}

qint64 MinInt(qint64 A, qint64 B) { return A < B ? A : B; }

void DecryptStreamCbcCore(QIODevice& Source, qint64 Count, const TAES_Expanded_Key& Schedule, QIODevice& Dest,
                          const TAES_Block& Vector)
{
    qint64 size;
    if (Count == 0) {
        Source.seek(0);
        size = Source.size();
    } else {
        // With Count 64 and 32 bytes left, 32 bytes are decrypted. A negative Count gives a
        // negative size and ends below without output.
        size = MinInt(Count, Source.size() - Source.pos());
    }
    if (size <= 0)
        return;
    if (size % 16 != 0)
        throw EAESError("Invalid buffer size for decryption");
    TAES_Block chain = Vector;
    TAES_Block cipher;
    TAES_Block plain;
    for (qint64 done = 0; done < size; done += 16) {
        Read_Block(Source, cipher);
        DecryptBlock(cipher, Schedule, plain);
        plain = XorBlock(plain, chain);
        if (Dest.write(reinterpret_cast<const char*>(plain.data()), 16) != 16)
            throw EAESError("Stream write error");
        // The next block is XORed with this ciphertext, not with its plaintext; the first one used
        // Vector.
        chain = cipher;
    }
    Wipe(plain.data(), plain.size());
}

void DecryptStreamCbc(QIODevice& Source, qint64 Count, const TAES_Key& Key, QIODevice& Dest, const TAES_Block& Vector)
{
    TAES_Expanded_Key schedule;
    Schedule_Wiper wiper{schedule};
    ExpandKeyForDecryption(Key, schedule);
    DecryptStreamCbcCore(Source, Count, schedule, Dest, Vector);
}

void CmacStreamCore(QIODevice& Source, qint64 Count, const TAES_Expanded_Key& Schedule, TAES_Block& Mac)
{
    TAES_Block K1, K2;
    CmacSubkeys(Schedule, K1, K2);
    if (Count < 0)
        Count = 0;
    // An empty message still has one block, made of padding alone. Count 16 gives one complete
    // block; Count 20 gives two, the last with 4 bytes used.
    const qint64 n = Count == 0 ? 1 : (Count + 15) / 16;
    const bool complete = Count != 0 && Count % 16 == 0;

    TAES_Block last{};
    // The last block is read first, out of order, so Source must support seeking.
    if (!Source.seek((n - 1) * 16))
        throw EAESError("Stream read error");
    // K1 marks a complete last block and K2 a padded one, so a message and its padded form get
    // different codes.
    if (complete) {
        Read_Block(Source, last);
        last = XorBlock(last, K1);
    } else {
        const int used = int(Count % 16);
        uint8_t part[16];
        if (used > 0 && Source.read(reinterpret_cast<char*>(part), used) != used)
            throw EAESError("Stream read error");
        last = XorBlock(CmacPadBlock(part, used), K2);
    }

    Source.seek(0);
    TAES_Block x{};
    TAES_Block block;
    // Chains the n - 1 blocks before the last; with a single block the loop does not run and x
    // stays zero.
    for (qint64 k = 0; k + 1 < n; ++k) {
        Read_Block(Source, block);
        EncryptBlock(XorBlock(x, block), Schedule, x);
    }
    EncryptBlock(XorBlock(x, last), Schedule, Mac);
    Wipe(K1.data(), 16);
    Wipe(K2.data(), 16);
}

void CmacStream(QIODevice& Source, qint64 Count, const TAES_Key& Key, TAES_Block& Mac)
{
    TAES_Expanded_Key schedule;
    Schedule_Wiper wiper{schedule};
    ExpandKeyForEncryption(Key, schedule);
    CmacStreamCore(Source, Count, schedule, Mac);
}
