#pragma once

// How the scanner marks the symbology in front of a code: nothing, the AIM
// identifier ("]" + letter + modifier), or the AIM identifier together with
// the scanner's one-letter code ID (before or after it).
enum TTypBarCodePrefix
{
    bcpNone = 0,
    bcpAimID = 1,
    bcpAimID_CodeID = 2
};
