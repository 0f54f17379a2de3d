/*
 * Checks AES-128 block encryption and decryption, CBC decryption of a stream and CMAC, first
 * against published vectors and then against libcrypto on random data. Input written as hex
 * becomes byte arrays or 16-byte blocks, and most results are compared as hex again so that a
 * mismatch prints readable bytes. Decrypt_Cbc and Cmac wrap the QBuffers that the stream functions
 * need. Encryption and decryption each take an expanded key of their own kind.
 */
#include "scan/AES.h"

#include <QBuffer>
#include <QByteArray>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/params.h>

#include <random>
#include <string>

namespace {

QByteArray Hex(const char* text) { return QByteArray::fromHex(QByteArray(text)); }

// Missing bytes stay zero and surplus bytes are dropped, so a literal of the wrong length shows up
// only as a wrong result later.
template <size_t N>
std::array<uint8_t, N> Array(const QByteArray& bytes)
{
    std::array<uint8_t, N> a{};
    for (size_t k = 0; k < N && k < size_t(bytes.size()); ++k)
        a[k] = uint8_t(bytes[qsizetype(k)]);
    return a;
}

template <size_t N>
std::string Hex_Of(const std::array<uint8_t, N>& a)
{
    return QByteArray(reinterpret_cast<const char*>(a.data()), N).toHex().toStdString();
}

const TAES_Key Key_2B7E = Array<16>(Hex("2b3f4c92420bce57e3989dce43c2c7c5"));

// The four plaintext blocks of NIST SP 800-38A, also the messages of RFC 4493.
const QByteArray Plain_38A = Hex("6bc1bee22e409f96e93d7e117393172a"
                                 "ae2d8a571e03ac9c9eb76fac45af8e51"
                                 "30c81c46a35ce411e5fbc1191a0a52ef"
                                 "f69f2445df4f9b17ad2b417be66c3710");

// With a count of 0 the whole stream is decrypted, whatever start says. The cipher text is taken
// by value because QBuffer wants a non-const array that outlives it. An exception passes to the
// caller, and the output is lost with it.
QByteArray Decrypt_Cbc(QByteArray cipher, const TAES_Key& key, const TAES_Block& iv, qint64 count = 0, qint64 start = 0)
{
    QBuffer source(&cipher);
    source.open(QIODevice::ReadOnly);
    source.seek(start);
    QByteArray plain;
    QBuffer dest(&plain);
    dest.open(QIODevice::WriteOnly);
    DecryptStreamCbc(source, count, key, dest, iv);
    return plain;
}

TAES_Block Cmac(QByteArray message, qint64 count, const TAES_Key& key)
{
    QBuffer source(&message);
    source.open(QIODevice::ReadOnly);
    TAES_Block mac{};
    CmacStream(source, count, key, mac);
    return mac;
}

}  // namespace

TEST(AES, Fips_197_Example_Vector)
{
    const TAES_Key key = Array<16>(Hex("009e604a6e419cd6a010ed980eea3d8a"));
    const TAES_Block plain = Array<16>(Hex("00112233445566778899aabbccddeeff"));
    TAES_Expanded_Key enc, dec;
    ExpandKeyForEncryption(key, enc);
    ExpandKeyForDecryption(key, dec);
    TAES_Block cipher, back;
    EncryptBlock(plain, enc, cipher);
    EXPECT_EQ(Hex_Of(cipher), "69c4e0d86a7b0430d8cdb78070b4c55a");
    DecryptBlock(cipher, dec, back);
    EXPECT_EQ(Hex_Of(back), Hex_Of(plain));
    // The last round key of the expansion (FIPS-197 appendix A.1 for the key
    // of the 38A examples) pins the schedule itself.
    ExpandKeyForEncryption(Key_2B7E, enc);
    // Ten rounds need 11 round keys of 4 words, 44 in all, so the last key is Words[40] to
    // Words[43]. The value also fixes the byte order: the key's first byte, d0, is the top byte.
    EXPECT_EQ(enc.Words[40], 0xd014f9a8u);
    EXPECT_EQ(enc.Words[43], 0xb6630ca6u);
}

TEST(AES, Cbc_Decryption_Of_Sp_800_38A)
{
    const TAES_Block iv = Array<16>(Hex("009e604a6e419cd6a010ed980eea3d8a"));
    const QByteArray cipher = Hex("7649abac8119b246cee98e9b12e9197d"
                                  "5086cb9b507219ee95db113a917678b2"
                                  "73bed6b8e3c1743b7116e69e22229516"
                                  "3ff1caa1681fac09120eca307586e1a7");
    EXPECT_EQ(Decrypt_Cbc(cipher, Key_2B7E, iv).toHex(), Plain_38A.toHex());
    // A count takes that much from the current position on; the chaining
    // value is then the caller's: block 2 under block 1 as vector.
    EXPECT_EQ(Decrypt_Cbc(cipher, Key_2B7E, Array<16>(cipher.left(16)), 16, 16).toHex(), Plain_38A.mid(16, 16).toHex());
    // A count larger than what is left is cut to it.
    EXPECT_EQ(Decrypt_Cbc(cipher, Key_2B7E, Array<16>(cipher.mid(16, 16)), 1000, 32).toHex(),
              Plain_38A.mid(32).toHex());
}

TEST(AES, Cbc_Zero_Vector_Is_Two_Block_Decryptions_Chained)
{
    const QByteArray cipher = Hex("00112233445566778899aabbccddeeff"
                                  "0f0e0d0c0b0a09080706050403020100");
    TAES_Expanded_Key dec;
    ExpandKeyForDecryption(Key_2B7E, dec);
    TAES_Block b1, b2;
    DecryptBlock(Array<16>(cipher.left(16)), dec, b1);
    DecryptBlock(Array<16>(cipher.mid(16)), dec, b2);
    // CBC xors a decrypted block with the cipher block before it, and the first one with the
    // vector. That is zero here, so only b2 needs the xor.
    b2 = XorBlock(b2, Array<16>(cipher.left(16)));
    EXPECT_EQ(Decrypt_Cbc(cipher, Key_2B7E, TAES_Block{}).toHex(),
              (QByteArray(reinterpret_cast<const char*>(b1.data()), 16) +
               QByteArray(reinterpret_cast<const char*>(b2.data()), 16))
                  .toHex());
}

TEST(AES, Cbc_Count_Zero_Takes_The_Whole_Stream_From_Its_Start)
{
    const QByteArray cipher = Hex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2");
    const TAES_Block iv = Array<16>(Hex("009e604a6e419cd6a010ed980eea3d8a"));
    // The source stands at 16, yet both blocks are expected: a count of 0 goes back to the start.
    // Going on from 16 would give one block only.
    EXPECT_EQ(Decrypt_Cbc(cipher, Key_2B7E, iv, 0, 16).toHex(), Plain_38A.left(32).toHex());
    // Nothing left after the position: nothing happens.
    EXPECT_TRUE(Decrypt_Cbc(cipher, Key_2B7E, iv, 16, 32).isEmpty());
}

TEST(AES, Cbc_Errors)
{
    const TAES_Block iv{};
    try {
        // One byte more than a block. The message text is compared because the write error further
        // down throws the same type.
        Decrypt_Cbc(QByteArray(17, '\0'), Key_2B7E, iv);
        FAIL() << "a 17-byte stream was accepted";
    } catch (const EAESError& e) {
        EXPECT_STREQ(e.what(), "Invalid buffer size for decryption");
    }

    // Nothing is written before the size is refused.
    QByteArray cipher(33, '\0');
    // Decrypt_Cbc would lose the output on a throw, so the buffers are set up here. 33 bytes hold
    // two whole blocks that a late size check would already have written.
    QBuffer source(&cipher);
    source.open(QIODevice::ReadOnly);
    QByteArray plain;
    QBuffer dest(&plain);
    dest.open(QIODevice::WriteOnly);
    EXPECT_THROW(DecryptStreamCbc(source, 0, Key_2B7E, dest, iv), EAESError);
    EXPECT_TRUE(plain.isEmpty());

    // A destination that takes nothing.
    QByteArray sixteen(16, '\0');
    QBuffer src16(&sixteen);
    src16.open(QIODevice::ReadOnly);
    // Never opened, so QIODevice refuses the write. The source holds one whole block and passes
    // the size check, which leaves the write to fail.
    QBuffer closed;
    try {
        DecryptStreamCbc(src16, 0, Key_2B7E, closed, iv);
        FAIL() << "a closed destination was accepted";
    } catch (const EAESError& e) {
        EXPECT_STREQ(e.what(), "Stream write error");
    }
}

TEST(AES, Cmac_Examples_Of_Rfc_4493)
{
    TAES_Expanded_Key enc;
    ExpandKeyForEncryption(Key_2B7E, enc);
    TAES_Block k1, k2;
    CmacSubkeys(enc, k1, k2);
    // The second subkey is the first shifted left one bit, with 87 xored into the last byte if a 1
    // fell out. The top bit of fb is set, so de becomes bc, and bc xor 87 is the 3b ending the
    // second.
    EXPECT_EQ(Hex_Of(k1), "fbeed618357133667c85e08f7236a8de");
    EXPECT_EQ(Hex_Of(k2), "f7ddac306ae266ccf90bc11ee46d513b");

    struct Case {
        qint64 Length;
        const char* Mac;
    };
    // Lengths 16 and 64 end on a whole block and use the first subkey; 0 and 40 (two blocks and 8
    // bytes) end in a padded block and use the second.
    const Case cases[] = {
        {0, "bb1d6929e95937287fa37d129b756746"},
        {16, "070a16b46b4d4144f79bdd9dd04a287c"},
        {40, "dfa66747de9ae63030ca32611497c827"},
        {64, "51f0bebf7e3b9d92fc49741779363cfe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Length);
        EXPECT_EQ(Hex_Of(Cmac(Plain_38A.left(c.Length), c.Length, Key_2B7E)), c.Mac);
        // Bytes beyond Count are not part of the message.
        EXPECT_EQ(Hex_Of(Cmac(Plain_38A, c.Length, Key_2B7E)), c.Mac);
    }
    try {
        Cmac(Plain_38A.left(39), 40, Key_2B7E);
        FAIL() << "a short stream was accepted";
    } catch (const EAESError& e) {
        EXPECT_STREQ(e.what(), "Stream read error");
    }
}

TEST(AES, Cmac_Helpers)
{
    const uint8_t part[3] = {0xAA, 0xBB, 0xCC};
    EXPECT_EQ(Hex_Of(CmacPadBlock(part, 3)), "aabbcc80000000000000000000000000");
    EXPECT_EQ(Hex_Of(CmacPadBlock(part, 0)), "80000000000000000000000000000000");
    EXPECT_EQ(Hex_Of(ShiftBlockLeft(Array<16>(Hex("80000000000000000000000000000001")))),
              "00000000000000000000000000000002");
    // Carries cross byte borders: ff shifted is 1fe, so its 1 moves into the byte before, giving
    // 01 fe. The last 80 becomes 01 00 likewise.
    EXPECT_EQ(Hex_Of(ShiftBlockLeft(Array<16>(Hex("00ff0000000000000000000000000080")))),
              "01fe0000000000000000000000000100");
}

// Thousands of random keys, blocks and messages against libcrypto.
TEST(AES, Agrees_With_Libcrypto_On_Random_Keys_And_Data)
{
    // The seed is fixed and the standard lays down the output of std::mt19937, so a failing round
    // can be repeated. An added draw changes the data after it.
    std::mt19937 random(20240430);
    auto fill = [&](uint8_t* p, size_t n) {
        for (size_t k = 0; k < n; ++k)
            p[k] = uint8_t(random());
    };
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ASSERT_NE(ctx, nullptr);
    EVP_MAC* cmac = EVP_MAC_fetch(nullptr, "CMAC", nullptr);
    ASSERT_NE(cmac, nullptr);
    // Not const, because OSSL_PARAM_construct_utf8_string takes a plain char pointer; the size 0
    // passed there makes it measure the text.
    char cipher_name[] = "AES-128-CBC";

    for (int round = 0; round < 3000; ++round) {
        TAES_Key key;
        TAES_Block block, iv;
        fill(key.data(), 16);
        fill(block.data(), 16);
        fill(iv.data(), 16);
        SCOPED_TRACE(round);

        // One block each way.
        TAES_Expanded_Key enc, dec;
        ExpandKeyForEncryption(key, enc);
        ExpandKeyForDecryption(key, dec);
        TAES_Block ours, theirs;
        EncryptBlock(block, enc, ours);
        int len = 0;
        ASSERT_EQ(EVP_EncryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr, key.data(), nullptr), 1);
        EVP_CIPHER_CTX_set_padding(ctx, 0);
        ASSERT_EQ(EVP_EncryptUpdate(ctx, theirs.data(), &len, block.data(), 16), 1);
        ASSERT_EQ(Hex_Of(ours), Hex_Of(theirs));
        TAES_Block back;
        DecryptBlock(ours, dec, back);
        ASSERT_EQ(Hex_Of(back), Hex_Of(block));

        // CBC decryption of 1 to 8 blocks.
        const int blocks = 1 + int(random() % 8);
        QByteArray cipher(blocks * 16, '\0');
        fill(reinterpret_cast<uint8_t*>(cipher.data()), size_t(cipher.size()));
        // Has a spare block of room for EVP_DecryptUpdate; the surplus is cut to len below.
        QByteArray expected(cipher.size() + 16, '\0');
        ASSERT_EQ(EVP_DecryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, key.data(), iv.data()), 1);
        // With padding on, EVP_DecryptUpdate holds back the last block until the final call, which
        // is not made here: a one-block input would give a len of 0.
        EVP_CIPHER_CTX_set_padding(ctx, 0);
        ASSERT_EQ(EVP_DecryptUpdate(ctx, reinterpret_cast<uint8_t*>(expected.data()), &len,
                                    reinterpret_cast<const uint8_t*>(cipher.constData()), int(cipher.size())),
                  1);
        expected.truncate(len);
        ASSERT_EQ(Decrypt_Cbc(cipher, key, iv).toHex(), expected.toHex());

        // CMAC of 0 to 80 bytes.
        const int length = int(random() % 81);
        QByteArray message(length, '\0');
        fill(reinterpret_cast<uint8_t*>(message.data()), size_t(length));
        EVP_MAC_CTX* mctx = EVP_MAC_CTX_new(cmac);
        ASSERT_NE(mctx, nullptr);
        // CMAC works with a block cipher of the caller's choice, so init has to be told its name.
        OSSL_PARAM params[] = {
            OSSL_PARAM_construct_utf8_string("cipher", cipher_name, 0),
            OSSL_PARAM_construct_end(),
        };
        TAES_Block mac_theirs{};
        size_t mac_len = 0;
        ASSERT_EQ(EVP_MAC_init(mctx, key.data(), 16, params), 1);
        ASSERT_EQ(EVP_MAC_update(mctx, reinterpret_cast<const uint8_t*>(message.constData()), size_t(length)), 1);
        ASSERT_EQ(EVP_MAC_final(mctx, mac_theirs.data(), &mac_len, 16), 1);
        EVP_MAC_CTX_free(mctx);
        ASSERT_EQ(Hex_Of(Cmac(message, length, key)), Hex_Of(mac_theirs));
    }
    EVP_MAC_free(cmac);
    EVP_CIPHER_CTX_free(ctx);
}
