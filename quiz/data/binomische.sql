-- The question bank of the binomial-formula quiz ("Wendo 99" and "Welo 99").
-- The build turns this script into bino.mdb beside the programs; the quiz opens that file
-- read-only. One row per question:
--   Nummer             1 to n without gaps
--   Frage              the question as shown
--   Antwort1..Antwort4 the four answers offered in the multiple-choice game
--   Antwort            the right answer: exactly one of the four, and the text to type in the
--                      typed game
-- Every answer is written the same way, so a child can type it on a German keyboard and knows
-- what to type: no blanks; lower-case letters, digits, "+", "-", brackets and "²" (AltGr+2);
-- terms by falling powers of the first letter ("x²+6x+9", "9a²-12ab+4b²"), the number factor
-- first ("2xy"), "(a+b)(a-b)" with the plus bracket first.
-- The rows are checked by tests/test_binomial_bank.cpp.

CREATE TABLE binomische (
    Nummer INTEGER PRIMARY KEY,
    Frage TEXT NOT NULL,
    Antwort1 TEXT NOT NULL,
    Antwort2 TEXT NOT NULL,
    Antwort3 TEXT NOT NULL,
    Antwort4 TEXT NOT NULL,
    Antwort TEXT NOT NULL
);

BEGIN;
-- (a+b)²
INSERT INTO binomische VALUES (1, '(x+3)² = ?', 'x²+6x+9', 'x²+9', 'x²+3x+9', 'x²+6x+6', 'x²+6x+9');
INSERT INTO binomische VALUES (2, '(a+5)² = ?', 'a²+25', 'a²+5a+25', 'a²+10a+25', 'a²+10a+10', 'a²+10a+25');
INSERT INTO binomische VALUES (3, '(2x+1)² = ?', '2x²+4x+1', '4x²+4x+1', '4x²+2x+1', '4x²+1', '4x²+4x+1');
INSERT INTO binomische VALUES (4, '(3a+2b)² = ?', '9a²+6ab+4b²', '3a²+12ab+2b²', '9a²+4b²', '9a²+12ab+4b²', '9a²+12ab+4b²');
INSERT INTO binomische VALUES (5, '(x+y)² = ?', 'x²+2xy+y²', 'x²+y²', 'x²+xy+y²', '2x+2y', 'x²+2xy+y²');
INSERT INTO binomische VALUES (6, '(m+7)² = ?', 'm²+49', 'm²+7m+49', 'm²+14m+49', 'm²+14m+14', 'm²+14m+49');
INSERT INTO binomische VALUES (7, '(4x+5)² = ?', '16x²+20x+25', '16x²+40x+25', '4x²+40x+5', '16x²+25', '16x²+40x+25');
INSERT INTO binomische VALUES (8, '(5a+b)² = ?', '25a²+5ab+b²', '5a²+10ab+b²', '25a²+b²', '25a²+10ab+b²', '25a²+10ab+b²');
INSERT INTO binomische VALUES (9, '(2+a)² = ?', 'a²+4a+4', 'a²+4', 'a²+2a+4', '4a²+4a+4', 'a²+4a+4');
INSERT INTO binomische VALUES (10, '(6a+5b)² = ?', '36a²+30ab+25b²', '36a²+25b²', '36a²+60ab+25b²', '6a²+60ab+5b²', '36a²+60ab+25b²');
-- (a-b)²
INSERT INTO binomische VALUES (11, '(x-4)² = ?', 'x²-16', 'x²-8x+16', 'x²+8x+16', 'x²-8x-16', 'x²-8x+16');
INSERT INTO binomische VALUES (12, '(a-6)² = ?', 'a²-36', 'a²-6a+36', 'a²+12a+36', 'a²-12a+36', 'a²-12a+36');
INSERT INTO binomische VALUES (13, '(2y-3)² = ?', '4y²-12y+9', '4y²-6y+9', '4y²-12y-9', '2y²-12y+9', '4y²-12y+9');
INSERT INTO binomische VALUES (14, '(3x-2y)² = ?', '9x²-4y²', '9x²+12xy+4y²', '9x²-12xy+4y²', '9x²-6xy+4y²', '9x²-12xy+4y²');
INSERT INTO binomische VALUES (15, '(a-b)² = ?', 'a²-b²', 'a²-2ab+b²', 'a²+2ab+b²', 'a²-2ab-b²', 'a²-2ab+b²');
INSERT INTO binomische VALUES (16, '(n-9)² = ?', 'n²-81', 'n²-9n+81', 'n²+18n+81', 'n²-18n+81', 'n²-18n+81');
INSERT INTO binomische VALUES (17, '(5x-1)² = ?', '25x²-10x+1', '25x²-5x+1', '5x²-10x+1', '25x²-1', '25x²-10x+1');
INSERT INTO binomische VALUES (18, '(4a-3b)² = ?', '16a²-12ab+9b²', '16a²-9b²', '16a²-24ab+9b²', '16a²+24ab+9b²', '16a²-24ab+9b²');
INSERT INTO binomische VALUES (19, '(b-10)² = ?', 'b²-100', 'b²-20b+100', 'b²-10b+100', 'b²+20b+100', 'b²-20b+100');
-- (a+b)(a-b)
INSERT INTO binomische VALUES (20, '(x+5)(x-5) = ?', 'x²+25', 'x²-10x+25', 'x²-10', 'x²-25', 'x²-25');
INSERT INTO binomische VALUES (21, '(a+8)(a-8) = ?', 'a²-64', 'a²+64', 'a²-16', 'a²-16a+64', 'a²-64');
INSERT INTO binomische VALUES (22, '(2x+3)(2x-3) = ?', '2x²-9', '4x²-6', '4x²-9', '4x²+9', '4x²-9');
INSERT INTO binomische VALUES (23, '(3a+b)(3a-b) = ?', '3a²-b²', '9a²-b²', '9a²+b²', '9a²-6ab+b²', '9a²-b²');
INSERT INTO binomische VALUES (24, '(x+y)(x-y) = ?', 'x²+y²', 'x²-2xy+y²', 'x²-2y', 'x²-y²', 'x²-y²');
INSERT INTO binomische VALUES (25, '(7m+2)(7m-2) = ?', '49m²-4', '49m²+4', '7m²-4', '49m²-28m+4', '49m²-4');
INSERT INTO binomische VALUES (26, '(5x+4y)(5x-4y) = ?', '25x²+16y²', '10x²-16y²', '25x²-16y²', '25x²-40xy+16y²', '25x²-16y²');
INSERT INTO binomische VALUES (27, '(a+1)(a-1) = ?', 'a²+1', 'a²-1', 'a²-2a+1', 'a²-2', 'a²-1');
INSERT INTO binomische VALUES (28, '(2x+7)(2x-7) = ?', '4x²+49', '2x²-49', '4x²-14', '4x²-49', '4x²-49');
-- Back to the brackets
INSERT INTO binomische VALUES (29, 'x²+10x+25 = (…)²', '(x+5)²', '(x-5)²', '(x+25)²', '(x+10)²', '(x+5)²');
INSERT INTO binomische VALUES (30, 'a²-14a+49 = (…)²', '(a+7)²', '(a-49)²', '(a-7)²', '(a-14)²', '(a-7)²');
INSERT INTO binomische VALUES (31, '4x²+12x+9 = (…)²', '(4x+3)²', '(2x+3)²', '(2x-3)²', '(2x+9)²', '(2x+3)²');
INSERT INTO binomische VALUES (32, '9a²-6ab+b² = (…)²', '(3a+b)²', '(9a-b)²', '(3a-6b)²', '(3a-b)²', '(3a-b)²');
INSERT INTO binomische VALUES (33, 'y²+2y+1 = (…)²', '(y+1)²', '(y-1)²', '(y+2)²', '(y+1)(y-1)', '(y+1)²');
INSERT INTO binomische VALUES (34, 'x²-36 = (…+…)(…-…)', '(x-6)²', '(x+6)²', '(x+6)(x-6)', '(x+18)(x-18)', '(x+6)(x-6)');
INSERT INTO binomische VALUES (35, '25a²-1 = (…+…)(…-…)', '(5a-1)²', '(5a+1)(5a-1)', '(25a+1)(25a-1)', '(5a+1)²', '(5a+1)(5a-1)');
INSERT INTO binomische VALUES (36, '16x²-9y² = (…+…)(…-…)', '(4x-3y)²', '(8x+3y)(8x-3y)', '(16x+9y)(16x-9y)', '(4x+3y)(4x-3y)', '(4x+3y)(4x-3y)');
-- Numbers, worked out with the formulas
INSERT INTO binomische VALUES (37, '21² = (20+1)² = ?', '441', '401', '421', '442', '441');
INSERT INTO binomische VALUES (38, '19² = (20-1)² = ?', '399', '381', '361', '339', '361');
INSERT INTO binomische VALUES (39, '51² = (50+1)² = ?', '2501', '2601', '2551', '2611', '2601');
INSERT INTO binomische VALUES (40, '49² = (50-1)² = ?', '2499', '2451', '2501', '2401', '2401');
INSERT INTO binomische VALUES (41, '31 · 29 = (30+1)(30-1) = ?', '899', '900', '901', '889', '899');
INSERT INTO binomische VALUES (42, '52 · 48 = (50+2)(50-2) = ?', '2500', '2504', '2496', '2404', '2496');
INSERT INTO binomische VALUES (43, '102² = (100+2)² = ?', '10004', '10404', '10204', '10400', '10404');
INSERT INTO binomische VALUES (44, '98² = (100-2)² = ?', '9996', '9404', '9606', '9604', '9604');
INSERT INTO binomische VALUES (45, '103 · 97 = (100+3)(100-3) = ?', '9991', '9999', '10009', '9901', '9991');
INSERT INTO binomische VALUES (46, '45² = (40+5)² = ?', '1625', '2005', '2025', '2125', '2025');
INSERT INTO binomische VALUES (47, '71 · 69 = (70+1)(70-1) = ?', '4900', '4899', '4901', '4889', '4899');
INSERT INTO binomische VALUES (48, '39² = (40-1)² = ?', '1599', '1481', '1561', '1521', '1521');
COMMIT;
