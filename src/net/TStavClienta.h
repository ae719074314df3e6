#pragma once

// Connection state as the operator sees it in the status bar.
enum TStavClienta
{
    scNic = 0,        // program start, nothing tried yet
    scConnect = 1,    // connected; StartClient has been sent
    scDisconnect = 2, // not connected; reconnecting without end
};
