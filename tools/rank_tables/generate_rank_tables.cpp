// Writes src/evolution/generated/rank_table_data.cpp: the rank draw's tables from the x87
// arithmetic.
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>

#include "rank_table_writer.h"

// Every failure exits with 2, including the logic_error from encodedRankTables; success exits with
// 0.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: generate_rank_tables OUTPUT.cpp\n";
        return 2;
    }
    try {
        const auto bytes = gasort::encodedRankTables();
        std::ofstream out(argv[1], std::ios::binary);
        out << gasort::rankTableSource(bytes);
        // Closing first flushes the buffer, so a failed final write shows in the stream state
        // checked next.
        out.close();
        if (!out) {
            std::cerr << "generate_rank_tables: cannot write " << argv[1] << "\n";
            return 2;
        }
        std::cerr << bytes.size() << " bytes of tables\n";
    } catch (const std::exception& e) {
        std::cerr << "generate_rank_tables: " << e.what() << "\n";
        return 2;
    }
    return 0;
}
