// The pack's tests link the packer, which carries its own static copy of the engine's base, beside the game's shared
// library, which holds the same code. AddressSanitizer reports such twins as one-definition violations; here they are
// the same objects twice over, so that check is off for this program alone.
extern "C" const char* __asan_default_options()
{
    return "detect_odr_violation=0";
}
