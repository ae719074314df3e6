#pragma once

class TObjListOfRecOfZmeny;

// The terminal's own change history, newest first, as the about window's
// "Změny" shows it to customers.
void ClientChangeLog(TObjListOfRecOfZmeny& aZmeny);
