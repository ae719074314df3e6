#pragma once

// How the scanner marks the symbology in front of a code: nothing, the AIM
// identifier ("]" + letter + digit), or the AIM identifier followed by the
// scanner's one-letter code ID.
enum TTypBarCodePrefix
{
    bcpNone = 0,
    bcpAimID = 1,
    bcpAimID_CodeID = 2
};
